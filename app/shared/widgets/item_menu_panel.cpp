/*
 * Builds a frameless tool window from a list of entries, with one button per entry and a thin line
 * for each divider, and reports how it ended. The buttons are kept in display order without the
 * dividers, and lookups, updates and arrow keys all work on that list. A choice and a dismissal
 * share one flag, so at most one of the two is signalled. The panel deletes itself on closing, so
 * callers should not keep a plain pointer to it beyond that.
 */
#include "shared/widgets/item_menu_panel.h"

#include "core/helpers/outside_press.h"
#include "shared/theme/theme.h"
#include "shared/widgets/pressable.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace korvane {

namespace {

// An entry: its view fills it; hover and focus tint it.
class MenuEntryButton final : public Pressable {
 public:
  MenuEntryButton(const QString& value, QWidget* parent) : Pressable(parent) {
    setObjectName(QStringLiteral("menuEntry_") + value);
    // The key by which the panel finds this button again for updates and lookups.
    setProperty("menuValue", value);
    setFixedHeight(ItemMenuPanel::kEntryHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
  }

  void setView(QWidget* view, const QString& label) {
    setAccessibleName(label);
    setToolTip(label);
    // Deletion waits for the event loop, so a view may be replaced while one of its own events is
    // still being handled.
    if (m_view) m_view->deleteLater();
    m_view = view;
    if (!view) return;
    view->setParent(this);
    // Lets presses and hover reach the button instead of stopping at the view that covers it.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout()->addWidget(view);
    // A child added to a parent already on screen starts hidden, as when an open menu is updated.
    view->show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isHovered() || isDown() || hasFocus()) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, isDown() ? 34 : 20));
      painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
    }
    paintFocusRing(painter, rect(), 8, Qt::white);
  }

 private:
  QWidget* m_view = nullptr;
};

class MenuDivider final : public QWidget {
 public:
  explicit MenuDivider(QWidget* parent) : QWidget(parent) { setFixedHeight(9); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // With a height of 9 the line sits at 4, leaving four pixels above and below.
    painter.fillRect(QRect(12, height() / 2, width() - 24, 1), QColor(255, 255, 255, 30));
  }
};

}  // namespace

ItemMenuPanel::ItemMenuPanel(const QList<MenuEntry>& entries, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
  setObjectName(QStringLiteral("itemMenu"));
  setAccessibleName(QStringLiteral("Item menu"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedWidth(kWidth);
  // A tool window, not a popup, so that the accessibility tree keeps it; it closes like a popup.
  OutsidePressCloser::install(this);
  m_layout = new QVBoxLayout(this);
  m_layout->setContentsMargins(6, 6, 6, 6);
  m_layout->setSpacing(0);
  for (const MenuEntry& entry : entries) {
    if (entry.value.isEmpty()) {
      m_layout->addWidget(new MenuDivider(this));
      continue;
    }
    auto* button = new MenuEntryButton(entry.value, this);
    button->setView(entry.view ? entry.view(button) : nullptr, entry.label);
    // Copied for the lambda, since the entry belongs to the caller's list, which may be gone by
    // the time of the click.
    const QString value = entry.value;
    connect(button, &QAbstractButton::clicked, this, [this, value] {
      if (m_chosen) return;
      // Set before close(), as closeEvent would otherwise report a dismissal too. Deletion on
      // close is deferred to the event loop, so the panel still exists when the signal is emitted.
      m_chosen = true;
      close();
      emit chosen(value);
    });
    m_layout->addWidget(button);
    m_buttons << button;
  }
  adjustSize();
}

void ItemMenuPanel::openAt(const QPoint& globalTopLeft) {
  // Measured again because views may have changed since construction, and the position limits
  // below depend on the size.
  adjustSize();
  QPoint at = globalTopLeft;
  const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
  if (window) {
    if (width() > window->width()) setFixedWidth(std::max(1, window->width()));
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    // With the window's left edge at 100 and a width of 800, area.right() is 899, so a 260 wide
    // panel asked for at 850 moves to 639. The inner max keeps the upper limit from falling below
    // the lower one, which std::clamp requires; a panel too large for the window starts at its
    // left or top edge.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
  }
  move(at);
  show();
  raise();
  activateWindow();
  if (!m_buttons.isEmpty()) m_buttons.first()->setFocus(Qt::PopupFocusReason);
}

void ItemMenuPanel::updateEntry(const MenuEntry& entry) {
  for (QAbstractButton* button : m_buttons) {
    if (button->property("menuValue").toString() != entry.value) continue;
    // The cast holds because the constructor puts only MenuEntryButton objects in this list.
    auto* entryButton = static_cast<MenuEntryButton*>(button);
    entryButton->setView(entry.view ? entry.view(entryButton) : nullptr, entry.label);
  }
}

QAbstractButton* ItemMenuPanel::entryButton(const QString& value) const {
  for (QAbstractButton* button : m_buttons)
    if (button->property("menuValue").toString() == value) return button;
  return nullptr;
}

QStringList ItemMenuPanel::values() const {
  QStringList out;
  for (QAbstractButton* button : m_buttons) out << button->property("menuValue").toString();
  return out;
}

void ItemMenuPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
  QColor fill = theme::colour(theme::kMenuFill);
  fill.setAlpha(245);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

void ItemMenuPanel::keyPressEvent(QKeyEvent* event) {
  // This is -1 when no entry has the focus; Down then goes to the first entry and Up to the last.
  const int at = m_buttons.indexOf(qobject_cast<QAbstractButton*>(focusWidget()));
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Down:
      // Wraps round: with three entries, Down from index 2 gives 3 % 3 = 0, and Up from 0 gives 3
      // - 1 = 2.
      if (!m_buttons.isEmpty()) m_buttons[(at + 1) % m_buttons.size()]->setFocus(Qt::TabFocusReason);
      return;
    case Qt::Key_Up:
      if (!m_buttons.isEmpty())
        m_buttons[(at <= 0 ? m_buttons.size() : at) - 1]->setFocus(Qt::BacktabFocusReason);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void ItemMenuPanel::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!m_chosen) {
    // Keeps a repeated close, or a click still to come, from reporting a second outcome.
    m_chosen = true;
    emit dismissed();
  }
}

}  // namespace korvane
