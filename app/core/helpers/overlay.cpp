#include "core/helpers/overlay.h"

#include "core/helpers/icons.h"
#include "core/helpers/outside_press.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

Q_LOGGING_CATEGORY(lcOverlay, "korvane.overlay")

namespace korvane {

namespace {

QColor noticeColour(NoticeStyle style) {
  switch (style) {
    case NoticeStyle::Success:
      return theme::colour(theme::kGreen);
    case NoticeStyle::Error:
      return theme::colour(theme::kRed);
    case NoticeStyle::Warning:
      return theme::colour(theme::kWarningOrange);
    case NoticeStyle::Info:
      break;
  }
  return theme::colour(theme::kSlate);
}

// The dimmed host behind a bottom sheet that a tap outside closes.
class SheetScrim final : public QWidget {
 public:
  SheetScrim(QWidget* host, std::function<void()> onPress) : QWidget(host), m_onPress(std::move(onPress)) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 110);"));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (m_onPress) m_onPress();
  }

 private:
  std::function<void()> m_onPress;
};

}  // namespace

Overlay& Overlay::instance() {
  // The object is never deleted, so its destructor does not run at exit.
  static Overlay* overlay = new Overlay;
  return *overlay;
}

void Overlay::setHost(QWidget* host) {
  if (m_host) m_host->removeEventFilter(this);
  if (m_host != host) m_waiting.clear();
  m_host = host;
  if (m_host) m_host->installEventFilter(this);
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_host && event->type() == QEvent::Resize) placeSnackBar();
  if (m_scrim && m_sheet && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == m_sheet || m_sheet->isAncestorOf(widget))) {
      closeBottomSheet();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

void Overlay::openDialog(QDialog* dialog, Dismiss dismiss) {
  if (!dialog) return;
  if (m_host && !dialog->parentWidget()) dialog->setParent(m_host, dialog->windowFlags() | Qt::Dialog);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (dismiss == Dismiss::OnTapOutside) {
    // Not a Qt::Popup: those are left out of the accessibility tree. A plain dialog window, not modal (a
    // modal one never sees the press outside it), whose closer swallows pointer input elsewhere meanwhile.
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    dialog->setWindowModality(Qt::NonModal);
    OutsidePressCloser::install(dialog, [dialog] { dialog->reject(); });
  } else {
    dialog->setWindowModality(Qt::WindowModal);
  }
  m_dialogs.emplace_back(dialog);
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), dialog), m_dialogs.end());
  });
  const QWidget* window = dialog->parentWidget() ? dialog->parentWidget()->window() : dialogWindow();
  fitInside(dialog, window);
  if (dismiss == Dismiss::OnTapOutside) {
    dialog->show();  // open() would make it window-modal again
    dialog->activateWindow();
  } else {
    dialog->open();
  }
  fitInside(dialog, window);
  emit dialogOpened(dialog);
}

QWidget* Overlay::dialogWindow() const {
  if (m_host) return m_host->window();
  return QApplication::activeWindow();
}

void Overlay::fitInside(QWidget* widget, const QWidget* window) {
  if (!widget || !window || window == widget) return;
  const QRect area =
      QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).adjusted(kWindowMargin, kWindowMargin,
                                                                         -kWindowMargin, -kWindowMargin);
  if (area.width() <= 0 || area.height() <= 0) return;
  widget->setMinimumSize(std::min(widget->minimumWidth(), area.width()),
                         std::min(widget->minimumHeight(), area.height()));
  widget->setMaximumSize(std::min(widget->maximumWidth(), area.width()),
                         std::min(widget->maximumHeight(), area.height()));
  if (QLayout* layout = widget->layout()) {
    layout->activate();
    // A size given already (shown, or resized by the dialog itself) is kept within the bounds.
    const bool sized = widget->isVisible() || widget->testAttribute(Qt::WA_Resized);
    int width = sized ? widget->width() : layout->sizeHint().width();
    width = std::clamp(width, widget->minimumWidth(), widget->maximumWidth());
    int height = sized ? widget->height() : layout->sizeHint().height();
    // Texts that wrap need more lines at a narrower width than the one the size hint was taken at.
    if (layout->hasHeightForWidth()) height = std::max(height, layout->totalHeightForWidth(width));
    height = std::clamp(height, widget->minimumHeight(), widget->maximumHeight());
    widget->resize(width, height);
  }
  if (!widget->isVisible()) return;
  QRect frame = widget->frameGeometry();
  frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width() + 1)));
  frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() - frame.height() + 1)));
  widget->move(frame.topLeft());
}

bool Overlay::isDialogOpen() const { return topDialog() != nullptr; }

QDialog* Overlay::topDialog() const {
  // Searched from the newest back; dialogs that are still listed but hidden or already deleted are
  // skipped.
  for (auto it = m_dialogs.rbegin(); it != m_dialogs.rend(); ++it) {
    if (*it && (*it)->isVisible()) return *it;
  }
  return nullptr;
}

void Overlay::closeAllDialogs() {
  auto dialogs = m_dialogs;
  // The newest first: a dialog opened from another one closes before its opener.
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
    if (*it) (*it)->reject();
  }
}

void Overlay::closeAll() {
  closeAllDialogs();
  closeBottomSheet();
  m_waiting.clear();
  delete m_snackBar.data();
}

void Overlay::showSnackBar(const QString& title, const QString& message, NoticeStyle style, int durationMs,
                           const SnackBarLook& look) {
  const Notice notice{title, message, style, look, durationMs};
  m_notices.push_back(notice);
  if (m_notices.size() > kNoticeHistory) m_notices.erase(m_notices.begin());
  qCInfo(lcOverlay).noquote() << "snack bar:" << title << "-" << message;
  emit noticeShown(notice);
  if (!m_host) return;
  if (m_snackBar) {
    m_waiting.push_back(notice);
    if (m_waiting.size() > kSnackQueue) m_waiting.pop_front();
    return;
  }
  presentSnackBar(notice);
}

void Overlay::showNextSnackBar() {
  if (m_snackBar || m_waiting.empty()) return;
  const Notice next = m_waiting.front();
  m_waiting.pop_front();
  if (m_host) presentSnackBar(next);
}

void Overlay::presentSnackBar(const Notice& notice) {
  const QColor fill = notice.look.tint.isValid() ? notice.look.tint : noticeColour(notice.style);
  auto* bar = new QWidget(m_host);
  bar->setObjectName("snackBar");
  bar->setAttribute(Qt::WA_StyledBackground);
  bar->setStyleSheet(
      theme::css::rule(QStringLiteral("#snackBar"),
                       QStringLiteral("background: %1; border-radius: 12px;").arg(theme::css::colour(fill))) +
      theme::css::labels(theme::colour(theme::kWhite)));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(18, 10, 18, 12);
  row->setSpacing(12);
  if (notice.look.icon) {
    auto* icon = new QLabel(icons::text(notice.look.icon), bar);
    icon->setObjectName("snackBarIcon");
    icon->setFont(icons::font(26));
    const QColor ink =
        notice.look.iconColour.isValid() ? notice.look.iconColour : theme::colour(theme::kWhite);
    icon->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(theme::css::colour(ink)));
    row->addWidget(icon, 0, Qt::AlignVCenter);
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  // Notices carry the player's words (Wi-Fi results, names, addresses): shown literally.
  QLabel* titleLabel = plainTextLabel(notice.title, bar);
  QFont bold = titleLabel->font();
  bold.setBold(true);
  titleLabel->setFont(bold);
  QLabel* messageLabel = plainTextLabel(notice.message, bar);
  messageLabel->setWordWrap(true);
  texts->addWidget(titleLabel);
  texts->addWidget(messageLabel);
  row->addLayout(texts, 1);
  bar->setAccessibleName(notice.title);
  bar->setAccessibleDescription(notice.message);
  auto* shadow = new QGraphicsDropShadowEffect(bar);
  shadow->setBlurRadius(24);
  shadow->setOffset(0, 4);
  shadow->setColor(theme::black(160));
  bar->setGraphicsEffect(shadow);
  m_snackBar = bar;
  m_snackPlacement = notice.look.placement;
  placeSnackBar();
  bar->show();
  bar->raise();
  // The next one waits for this one to go, also when its window takes it away early.
  connect(bar, &QObject::destroyed, this,
          [this] { QTimer::singleShot(0, this, [this] { showNextSnackBar(); }); });
  QPointer<QWidget> guard(bar);
  QTimer::singleShot(notice.durationMs, bar, [guard] {
    if (guard) guard->deleteLater();
  });
}

void Overlay::placeSnackBar() {
  if (!m_host) return;
  const int width = std::min(560, m_host->width() - 32);
  if (m_snackBar) {
    m_snackBar->setFixedWidth(std::max(200, width));
    m_snackBar->adjustSize();
    const int y = m_snackPlacement == SnackPlacement::Top ? 24 : m_host->height() - m_snackBar->height() - 24;
    m_snackBar->move((m_host->width() - m_snackBar->width()) / 2, y);
  }
  if (m_scrim) m_scrim->setGeometry(m_host->rect());
  if (m_sheet) {
    m_sheet->setFixedWidth(m_host->width());
    m_sheet->adjustSize();
    m_sheet->move(0, m_host->height() - m_sheet->height());
  }
}

void Overlay::openBottomSheet(QWidget* content, Dismiss dismiss) {
  if (!content) return;
  closeBottomSheet();
  if (m_host) {
    if (dismiss == Dismiss::OnTapOutside) {
      auto* scrim = new SheetScrim(m_host, [this] { closeBottomSheet(); });
      scrim->setObjectName(QStringLiteral("sheetScrim"));
      scrim->setGeometry(m_host->rect());
      scrim->show();
      scrim->raise();
      m_scrim = scrim;
      // Escape inside the sheet closes it too: the filter sees the keys of the sheet and its children.
      qApp->installEventFilter(this);
    }
    content->setParent(m_host);
  }
  m_sheet = content;
  connect(content, &QObject::destroyed, this, [this] {
    if (m_scrim) closeBottomSheet();
  });
  placeSnackBar();
  content->show();
  content->raise();
}

void Overlay::closeBottomSheet() {
  if (m_scrim) {
    qApp->removeEventFilter(this);
    m_scrim->deleteLater();
    m_scrim->hide();
  }
  m_scrim = nullptr;
  if (m_sheet) {
    m_sheet->hide();
    m_sheet->deleteLater();
  }
  m_sheet = nullptr;
}

}  // namespace korvane
