/*
 * Shows a widget's QActions as a frameless window with one button per visible action. actionEvent
 * follows actions being added, removed or changed, and popup rebuilds the entries once more before
 * it places the window inside its host. Clicking an entry closes the menu first and triggers the
 * action afterwards, and the connection made in actionEvent repeats that as the menu's own signal.
 * m_shown spans the time from popup to hide; outside it, added and removed actions wait for a
 * later rebuild. m_buttons holds nothing but MenuActionButton objects, which the static casts rely
 * on.
 */
#include "shared/widgets/app_menu.h"

#include "core/helpers/outside_press.h"
#include "core/helpers/overlay.h"
#include "shared/widgets/pressable.h"

#include <QAction>
#include <QActionEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

// One pointer for all menus. It clears itself when the menu is destroyed but not when it is merely
// hidden, which is why openMenu also tests visibility.
QPointer<AppMenu> AppMenu::s_open;

namespace {

// One entry: the action's icon and text; hover and focus tint it.
class MenuActionButton final : public Pressable {
 public:
  MenuActionButton(QAction* action, const AppMenu* menu, QWidget* parent)
      : Pressable(parent), m_action(action), m_menu(menu) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(menu->look().entryHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!action->objectName().isEmpty()) setObjectName(QStringLiteral("menuEntry_") + action->objectName());
    follow();
    // As a menu does: it closes, then the entry's action runs.
    connect(this, &QAbstractButton::clicked, this, [this] {
      if (!m_action || !m_action->isEnabled()) return;
      // Closing can run handlers that delete this button or the action. After the close only this
      // local pointer is read, and it is null if the action has gone.
      QPointer<QAction> action = m_action;
      window()->close();
      if (action) action->trigger();
    });
  }

  [[nodiscard]] QAction* action() const { return m_action; }

  // Copies the action's state into the button, once at creation and again from actionEvent on each
  // change. The marker for the shortcut letter is dropped, so "&Open" reads "Open".
  void follow() {
    if (!m_action) return;
    const QString label = QString(m_action->text()).remove(QLatin1Char('&'));
    setText(label);
    setAccessibleName(label);
    setToolTip(m_action->toolTip() != m_action->text() ? m_action->toolTip() : QString());
    setEnabled(m_action->isEnabled());
    updateGeometry();
    update();
  }

  [[nodiscard]] QSize sizeHint() const override {
    const AppMenu::Look& look = m_menu->look();
    int width = look.padLeft + fontMetrics().horizontalAdvance(text()) + look.padRight;
    if (m_action && !m_action->icon().isNull()) width += AppMenu::kIconSize + AppMenu::kIconGap;
    return {width, look.entryHeight};
  }
  // Leaves the text out, so an entry can become narrower than its label; paintEvent then shortens
  // the label with an ellipsis.
  [[nodiscard]] QSize minimumSizeHint() const override {
    const AppMenu::Look& look = m_menu->look();
    return {look.padLeft + look.padRight + AppMenu::kIconSize, look.entryHeight};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const AppMenu::Look& look = m_menu->look();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled() && (isHovered() || isDown() || hasFocus())) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, isDown() ? look.hoverAlpha + 14 : look.hoverAlpha));
      painter.drawRoundedRect(QRectF(rect()), look.entryRadius, look.entryRadius);
    }
    int x = look.padLeft;
    if (m_action && !m_action->icon().isNull()) {
      const QRect iconBox(x, (height() - AppMenu::kIconSize) / 2, AppMenu::kIconSize, AppMenu::kIconSize);
      m_action->icon().paint(&painter, iconBox, Qt::AlignCenter,
                             isEnabled() ? QIcon::Normal : QIcon::Disabled);
      x += AppMenu::kIconSize + AppMenu::kIconGap;
    }
    QColor ink = look.text;
    if (!isEnabled()) ink.setAlpha(110);
    painter.setPen(ink);
    // On an entry narrower than its padding the remaining width would be negative, so it stops at
    // 0.
    const QRect textBox(x, 0, std::max(0, width() - x - look.padRight), height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, textBox.width()));
    paintFocusRing(painter, rect(), look.entryRadius, Qt::white);
  }

 private:
  QPointer<QAction> m_action;
  // A plain pointer is enough because the menu is also the button's parent and deletes it.
  const AppMenu* m_menu;
};

class MenuSeparator final : public QWidget {
 public:
  explicit MenuSeparator(QWidget* parent) : QWidget(parent) { setFixedHeight(9); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // At a height of 9 the line lies at y = 4, with 4 px free above and below.
    painter.fillRect(QRect(8, height() / 2, width() - 16, 1), QColor(255, 255, 255, 31));
  }
};

}  // namespace

AppMenu::AppMenu(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
  setAttribute(Qt::WA_TranslucentBackground);
  QFont menuFont = font();
  menuFont.setPixelSize(13);
  setFont(menuFont);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  m_layout = new QVBoxLayout(this);
  m_layout->setContentsMargins(6, 6, 6, 6);
  m_layout->setSpacing(0);
  m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
}

// Returns null when the last opened menu has been closed or destroyed.
AppMenu* AppMenu::openMenu() { return s_open && s_open->isVisible() ? s_open.data() : nullptr; }

QAction* AppMenu::addSeparator() {
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  addAction(separator);
  return separator;
}

// Repainting would not be enough, since each button fixes its height from the look when it is
// constructed.
void AppMenu::setLook(const Look& look) {
  m_look = look;
  rebuild();
}

void AppMenu::actionEvent(QActionEvent* event) {
  QAction* action = event->action();
  switch (event->type()) {
    case QEvent::ActionAdded:
      // Connected to the action and not to its button, so triggering it in another way, such as by
      // a shortcut, is reported too.
      connect(action, &QAction::triggered, this, [this, action] { onTriggered(action); });
      if (m_shown) rebuild();
      break;
    case QEvent::ActionRemoved:
      // The action may live on elsewhere and must no longer be reported by this menu.
      disconnect(action, &QAction::triggered, this, nullptr);
      if (m_shown) rebuild();
      break;
    case QEvent::ActionChanged: {
      // A visible action that already has a button is updated in place. There is no button for a
      // separator or for an action that was hidden until now, and one that has just been hidden
      // must lose its button; these cases need a rebuild.
      auto* button = static_cast<MenuActionButton*>(entryButton(action));
      if (button && action->isVisible()) {
        button->follow();
        fitWidth();
      } else if (m_shown) {
        rebuild();
      }
      break;
    }
    default:
      break;
  }
  QWidget::actionEvent(event);
}

void AppMenu::onTriggered(QAction* action) { emit triggered(action); }

void AppMenu::rebuild() {
  QWidget* focused = focusWidget();
  // Remembers the action and not the button, which is deleted below; the new button for the same
  // action gets the focus back.
  QAction* focusedAction = nullptr;
  for (QAbstractButton* button : m_buttons)
    if (button == focused) focusedAction = static_cast<MenuActionButton*>(button)->action();
  // m_entries holds buttons and separators alike, so it alone is used for deleting; m_buttons
  // repeats some of the same pointers and is only cleared.
  qDeleteAll(m_entries);
  m_entries.clear();
  m_buttons.clear();
  // Separators collapse: none first, none last, never two in a row.
  QList<QAction*> shown;
  // For example separator, A, separator, separator, B, separator becomes A, separator, B. Hidden
  // actions are skipped first, so separators around a hidden one collapse as well.
  for (QAction* action : actions()) {
    if (!action->isVisible()) continue;
    if (action->isSeparator() && (shown.isEmpty() || shown.last()->isSeparator())) continue;
    shown << action;
  }
  while (!shown.isEmpty() && shown.last()->isSeparator()) shown.removeLast();
  for (QAction* action : shown) {
    if (action->isSeparator()) {
      auto* separator = new MenuSeparator(this);
      m_layout->addWidget(separator);
      m_entries << separator;
      continue;
    }
    auto* button = new MenuActionButton(action, this, this);
    m_layout->addWidget(button);
    m_entries << button;
    m_buttons << button;
    if (action == focusedAction) button->setFocus(Qt::OtherFocusReason);
  }
  fitWidth();
}

// As wide as the widest entry, never wider than the window it opens in.
void AppMenu::fitWidth() {
  // The starting value is the least width: entries of 60 and 80 still give 112, and 124 with the
  // margins of 6 on both sides.
  int widest = 112;
  for (QAbstractButton* button : m_buttons) widest = std::max(widest, button->sizeHint().width());
  const QMargins margins = m_layout->contentsMargins();
  int width = widest + margins.left() + margins.right();
  if (const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr)
    width = std::min(width, std::max(1, host->width() - 2 * Overlay::kWindowMargin));
  setFixedWidth(width);
  adjustSize();
}

void AppMenu::popup(const QPoint& globalTopLeft) {
  // Sent before the rebuild, so that a listener can still add or change actions for this opening.
  // The rebuild in turn has to come before the placing, which needs the final size.
  emit aboutToShow();
  rebuild();
  QPoint at = globalTopLeft;
  if (const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr) {
    const QRect area = QRect(host->mapToGlobal(QPoint(0, 0)), host->size())
                           .adjusted(Overlay::kWindowMargin, Overlay::kWindowMargin, -Overlay::kWindowMargin,
                                     -Overlay::kWindowMargin);
    // Below the point when it fits there, else above it, as a menu opens near an edge.
    if (at.y() + height() > area.bottom() && at.y() - height() >= area.top()) at.ry() -= height();
    // right() is the last pixel inside, hence the + 1: an area from 8 to 407 lets a menu 124 wide
    // start at 284 at most. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow; a menu larger than the area then starts at its left or top
    // edge.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
  }
  // A fresh closer each time: the last one went when a press outside closed the menu.
  delete findChild<OutsidePressCloser*>(QString(), Qt::FindDirectChildrenOnly);
  OutsidePressCloser::install(this);
  move(at);
  // Set before show(), so a change to the actions during the opening already rebuilds the entries.
  m_shown = true;
  s_open = this;
  show();
  raise();
  activateWindow();
  if (!m_buttons.isEmpty()) m_buttons.first()->setFocus(Qt::PopupFocusReason);
}

// Gives null for separators, hidden actions and actions not yet built into an entry;
// actionGeometry turns that into an empty rectangle.
QAbstractButton* AppMenu::entryButton(QAction* action) const {
  for (QAbstractButton* button : m_buttons)
    if (static_cast<MenuActionButton*>(button)->action() == action) return button;
  return nullptr;
}

QRect AppMenu::actionGeometry(QAction* action) const {
  const QAbstractButton* button = entryButton(action);
  return button ? button->geometry() : QRect();
}

void AppMenu::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(m_look.border, 1));
  painter.setBrush(m_look.fill);
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_look.radius, m_look.radius);
}

void AppMenu::keyPressEvent(QKeyEvent* event) {
  // This is -1 when no entry has the focus.
  const int at = m_buttons.indexOf(qobject_cast<QAbstractButton*>(focusWidget()));
  const int count = int(m_buttons.size());
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Down:
    case Qt::Key_Up: {
      if (count == 0) return;
      const int step = event->key() == Qt::Key_Down ? 1 : -1;
      // Disabled entries are passed over.
      for (int i = 1; i <= count; ++i) {
        // Adding count keeps the left side of % from going negative, so the index wraps both ways:
        // of 4 entries, Down from 3 gives 8 % 4 = 0 and Up from 0 gives 3 % 4 = 3. Without focus,
        // Down starts at the first entry and Up at the last. After count steps the search ends,
        // even if all entries are disabled.
        QAbstractButton* next = m_buttons[((at < 0 ? (step > 0 ? -1 : 0) : at) + step * i + count) % count];
        if (next->isEnabled()) {
          next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
          break;
        }
      }
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (at >= 0) m_buttons[at]->click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// A click sent to the menu itself (rather than to an entry) chooses the entry under it.
void AppMenu::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    for (QAbstractButton* button : m_buttons) {
      if (button->geometry().contains(event->position().toPoint()) && button->isEnabled()) {
        // Returns at once, because the click closes the menu and runs the action, which may
        // rebuild the list this loop walks over.
        button->click();
        return;
      }
    }
  }
  QWidget::mouseReleaseEvent(event);
}

void AppMenu::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!m_shown) return;
  // Cleared before the signal, so a listener that adds or removes actions causes no rebuild of the
  // closed menu, and another hide event without a new popup sends nothing.
  m_shown = false;
  emit aboutToHide();
}

}  // namespace korvane
