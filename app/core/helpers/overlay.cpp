#include "core/helpers/overlay.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"

#include <QDialog>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

Q_LOGGING_CATEGORY(lcOverlay, "korvane.overlay")

namespace korvane {

namespace {

QColor noticeColour(NoticeStyle style) {
  switch (style) {
    case NoticeStyle::Success:
      return theme::colour(theme::kGreen);
    case NoticeStyle::Error:
      return theme::colour(theme::kRed);
    case NoticeStyle::Info:
      break;
  }
  return theme::colour(theme::kSlate);
}

}  // namespace

Overlay& Overlay::instance() {
  static Overlay* overlay = new Overlay;
  return *overlay;
}

void Overlay::setHost(QWidget* host) {
  if (m_host) m_host->removeEventFilter(this);
  m_host = host;
  if (m_host) m_host->installEventFilter(this);
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_host && event->type() == QEvent::Resize) placeSnackBar();
  return QObject::eventFilter(watched, event);
}

void Overlay::openDialog(QDialog* dialog, Dismiss dismiss) {
  if (!dialog) return;
  if (m_host && !dialog->parentWidget()) dialog->setParent(m_host, dialog->windowFlags() | Qt::Dialog);
  if (dismiss == Dismiss::OnTapOutside) {
    // A popup closes itself on a press outside it and takes the input meanwhile. The window type is
    // replaced, not OR-ed in: Dialog | Popup is the bit pattern of Tool, which never closes that way.
    dialog->setWindowFlags((dialog->windowFlags() & ~Qt::WindowType_Mask) | Qt::Popup);
  }
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  m_dialogs.emplace_back(dialog);
  connect(dialog, &QDialog::finished, this, [this, dialog] {
    m_dialogs.erase(std::remove(m_dialogs.begin(), m_dialogs.end(), dialog), m_dialogs.end());
  });
  dialog->open();
  emit dialogOpened(dialog);
}

bool Overlay::isDialogOpen() const { return topDialog() != nullptr; }

QDialog* Overlay::topDialog() const {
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
}

void Overlay::showSnackBar(const QString& title, const QString& message, NoticeStyle style, int durationMs) {
  const Notice notice{title, message, style};
  m_notices.push_back(notice);
  if (m_notices.size() > kNoticeHistory) m_notices.erase(m_notices.begin());
  qCInfo(lcOverlay).noquote() << "snack bar:" << title << "-" << message;
  emit noticeShown(notice);
  if (!m_host) return;
  delete m_snackBar.data();

  auto* bar = new QWidget(m_host);
  bar->setObjectName("snackBar");
  bar->setAttribute(Qt::WA_StyledBackground);
  bar->setStyleSheet(
      theme::css::rule(QStringLiteral("#snackBar"), QStringLiteral("background: %1; border-radius: 12px;")
                                                        .arg(theme::css::colour(noticeColour(style)))) +
      theme::css::labels(theme::colour(theme::kWhite)));
  auto* layout = new QVBoxLayout(bar);
  layout->setContentsMargins(18, 10, 18, 12);
  layout->setSpacing(2);
  // Notices carry the player's words (Wi-Fi results, names, addresses): shown literally.
  QLabel* titleLabel = plainTextLabel(title, bar);
  QFont bold = titleLabel->font();
  bold.setBold(true);
  titleLabel->setFont(bold);
  QLabel* messageLabel = plainTextLabel(message, bar);
  messageLabel->setWordWrap(true);
  layout->addWidget(titleLabel);
  layout->addWidget(messageLabel);
  bar->setAccessibleName(title);
  bar->setAccessibleDescription(message);
  auto* shadow = new QGraphicsDropShadowEffect(bar);
  shadow->setBlurRadius(24);
  shadow->setOffset(0, 4);
  shadow->setColor(theme::black(160));
  bar->setGraphicsEffect(shadow);
  m_snackBar = bar;
  placeSnackBar();
  bar->show();
  bar->raise();
  QPointer<QWidget> guard(bar);
  QTimer::singleShot(durationMs, bar, [guard] {
    if (guard) guard->deleteLater();
  });
}

void Overlay::placeSnackBar() {
  if (!m_host) return;
  const int width = std::min(560, m_host->width() - 32);
  if (m_snackBar) {
    m_snackBar->setFixedWidth(std::max(200, width));
    m_snackBar->adjustSize();
    m_snackBar->move((m_host->width() - m_snackBar->width()) / 2,
                     m_host->height() - m_snackBar->height() - 24);
  }
  if (m_sheet) {
    m_sheet->setFixedWidth(m_host->width());
    m_sheet->adjustSize();
    m_sheet->move(0, m_host->height() - m_sheet->height());
  }
}

void Overlay::openBottomSheet(QWidget* content) {
  if (!content) return;
  closeBottomSheet();
  if (m_host) content->setParent(m_host);
  m_sheet = content;
  placeSnackBar();
  content->show();
  content->raise();
}

void Overlay::closeBottomSheet() {
  if (m_sheet) {
    m_sheet->hide();
    m_sheet->deleteLater();
  }
  m_sheet = nullptr;
}

}  // namespace korvane
