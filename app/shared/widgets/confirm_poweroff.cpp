/*
 * Builds a small frameless question dialog on each call and hands it to the overlay. The No button
 * only rejects the dialog, while Yes first sends the power-off command through the controller and
 * then accepts. The caller gets no answer back, since the outcome is handled entirely in the
 * button connections.
 */
#include "shared/widgets/confirm_poweroff.h"

#include "core/commands/link_commands.h"
#include "core/helpers/overlay.h"
#include "features/remote/websocket_controller.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

void confirmPoerOff(QWidget* context, const QString& adminKey, WebsocketController* link) {
  auto* dialog = new QDialog(context, Qt::FramelessWindowHint);
  dialog->setObjectName("powerOffDialog");
  dialog->setAttribute(Qt::WA_StyledBackground);
  dialog->setStyleSheet("#powerOffDialog { background: #161d26; border: 1px solid rgba(255,255,255,40); "
                        "border-radius: 16px; } QLabel { color: #eceff4; background: transparent; }"
                        "QPushButton { color: #00bcd4; background: transparent; border: none; padding: 8px 16px; "
                        "font-weight: bold; } QPushButton:focus { border: 1px solid #00bcd4; border-radius: 8px; }");
  dialog->setAccessibleName("Player Power Off");
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(24, 20, 16, 12);
  auto* title = new QLabel("Player Power Off", dialog);
  title->setObjectName("powerOffTitle");
  QFont f = title->font();
  f.setPixelSize(19);
  f.setBold(true);
  title->setFont(f);
  column->addWidget(title);
  column->addWidget(new QLabel("Are you sure?", dialog));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* no = new QPushButton("No", dialog);
  no->setObjectName("powerOffNo");
  no->setAccessibleName("No");
  auto* yes = new QPushButton("Yes", dialog);
  yes->setObjectName("powerOffYes");
  yes->setAccessibleName("Yes");
  buttons->addWidget(no);
  buttons->addWidget(yes);
  column->addLayout(buttons);
  QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
  // The click comes some time after this connection is made, so the key is captured by copy and
  // the controller through a QPointer, which turns null when the controller is destroyed. Yes then
  // sends nothing but still closes the dialog.
  QPointer<WebsocketController> guard(link);
  QObject::connect(yes, &QPushButton::clicked, dialog, [dialog, guard, adminKey] {
    if (guard) guard->sendCommandToPlayer(cmd::powerOff(adminKey));
    dialog->accept();
  });
  dialog->setFixedWidth(320);
  // The 320 repeats the fixed width set above and must change with it. In a 1280 by 900 window the
  // corner lands at (480, 300) before it is mapped to the screen.
  if (context) {
    const QWidget* window = context->window();
    dialog->move(window->mapToGlobal(QPoint((window->width() - 320) / 2, window->height() / 3)));
  }
  Overlay::instance().openDialog(dialog, Overlay::Dismiss::OnTapOutside);  // a tap outside sends nothing
  no->setFocus();
}

}  // namespace korvane
