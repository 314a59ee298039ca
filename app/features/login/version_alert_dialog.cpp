/*
 * Builds the modal content in one constructor: a scrollable column of badge, title, message and
 * download box, with the confirm button below it. The static entry point asks the Overlay whether
 * a dialog is open and, if not, hands it a new instance to show. Pressing the button accepts the
 * dialog first and then starts a timer that runs the caller's action, so the action begins with
 * the alert already closed.
 */
#include "features/login/version_alert_dialog.h"

#include "core/helpers/overlay.h"
#include "features/login/filled_button.h"
#include "features/login/login_dialog_style.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

VersionAlertDialog::VersionAlertDialog(const QColor& accent, std::function<void()> afterClose,
                                       QWidget* parent)
    : QDialog(parent) {
  setObjectName("version_alert_dialog");
  setWindowTitle(QStringLiteral("Software Update Available"));
  setAccessibleName(windowTitle());
  setStyleSheet(login_style::dialogSheet());
  setFixedWidth(400);
  // The cap is 80% of the window's height, so a 700 high window allows 560. showVersionAlert
  // passes no parent, so there the Overlay's window sets the cap; with no window at all the height
  // stays uncapped.
  if (const QWidget* window = parent ? parent->window() : Overlay::instance().dialogWindow()) {
    setMaximumHeight(int(window->height() * 0.8));
  }

  auto* content = new QWidget;
  content->setObjectName("version_alert_content");
  auto* badge = new QLabel(QStringLiteral("Software Update").toUpper(), content);
  badge->setStyleSheet(
      theme::css::badge(theme::colour(theme::kRedAccent), theme::alpha(theme::colour(theme::kRed), 46), 8) +
      QStringLiteral(" padding: 4px 10px; ") + theme::css::text({{}, 11, 700}));
  auto* title = new QLabel(QStringLiteral("Software Update Available"), content);
  title->setProperty("role", "title");
  auto* message = new QLabel(QStringLiteral("ဖုန်းအက်ပ်နှင့် စနစ်တကျချိတ်ဆက်နိုင်ရန် သင်၏ korvane Main Player Software "
                                            "အား နောက်ဆုံးထွက်ဗားရှင်းသို့ Update ပြုလုပ်ပေးရန် လိုအပ်ပါသည်။"),
                             content);
  // Wrapping is needed because the width is fixed: 400 less the two side margins of 24 leaves at
  // most 352 for a line.
  message->setProperty("role", "body");
  message->setWordWrap(true);
  auto* box = new QWidget(content);
  box->setObjectName("download_box");
  box->setStyleSheet(theme::css::rule(
      QStringLiteral("#download_box"),
      QStringLiteral("background: %1; border-radius: 12px;").arg(theme::css::colour(theme::white(10)))));
  auto* boxLabel = new QLabel(QStringLiteral("DOWNLOAD WEBSITE"), box);
  boxLabel->setStyleSheet(theme::css::text({theme::dimText(140), 11, 700}));
  auto* site = new QLabel(QString::fromLatin1(kDownloadWebsite), box);
  // Selectable so that the address can be copied; the underline is styling only and no click
  // handler is attached.
  site->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  site->setStyleSheet(theme::css::text({accent}) + QStringLiteral(" text-decoration: underline;"));
  site->setAccessibleName(QStringLiteral("DOWNLOAD WEBSITE"));
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setContentsMargins(14, 10, 14, 12);
  boxLayout->addWidget(boxLabel);
  boxLayout->addWidget(site);

  auto* inner = new QVBoxLayout(content);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->setSpacing(12);
  inner->addWidget(badge, 0, Qt::AlignLeft);
  inner->addWidget(title);
  inner->addWidget(message);
  inner->addWidget(box);

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(content);
  // The content follows the viewport's width, which lets the message wrap instead of scrolling
  // sideways.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea, #version_alert_content { background: transparent; }"));

  // Only this button runs afterClose; dismissing the dialog with Escape goes through reject() and
  // skips it. The timer has no context object, so the action runs even if the dialog has been
  // destroyed by then, and it must not use the dialog. An empty action just closes.
  auto* ok = new FilledButton(
      0, QStringLiteral("နားလည်ပါပြီ"), accent,
      [this, afterClose = std::move(afterClose)] {
        accept();
        if (afterClose) QTimer::singleShot(kActionDelayMs, afterClose);
      },
      this);
  ok->setObjectName("version_alert_ok");
  ok->setFixedHeight(48);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(16);
  layout->addWidget(scroll, 1);
  layout->addWidget(ok);
  ok->setFocus();
}

void VersionAlertDialog::showVersionAlert(const QColor& accent, std::function<void()> afterClose) {
  // Checked before anything is created: a call made while another dialog is open is dropped
  // together with its afterClose, not queued.
  if (Overlay::instance().isDialogOpen()) return;
  Overlay::instance().openDialog(new VersionAlertDialog(accent, std::move(afterClose)));
}

}  // namespace korvane
