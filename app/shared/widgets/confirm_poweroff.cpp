#include "shared/widgets/confirm_poweroff.h"

#include "core/helpers/overlay.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

void confirmPoerOff(QWidget* context, std::function<void()> onYes) {
  auto* dialog = new QDialog(context, Qt::FramelessWindowHint);
  dialog->setObjectName("powerOffDialog");
  dialog->setAttribute(Qt::WA_StyledBackground);
  const QString accent = theme::css::colour(theme::accentColour());
  dialog->setStyleSheet(
      theme::css::frame(QStringLiteral("#powerOffDialog"), theme::colour(theme::kDialogFill),
                        theme::white(40), theme::kRadiusDialog) +
      theme::css::labels(theme::colour(theme::kText)) +
      theme::css::rule(QStringLiteral("QPushButton"),
                       QStringLiteral("color: %1; background: transparent; border: none; padding: 8px 16px; "
                                      "font-weight: bold;")
                           .arg(accent)) +
      theme::css::rule(QStringLiteral("QPushButton:focus"),
                       QStringLiteral("border: 1px solid %1; border-radius: 8px;").arg(accent)));
  dialog->setAccessibleName("Player Power Off");
  auto* column = new QVBoxLayout(dialog);
  column->setContentsMargins(24, 20, 16, 12);
  auto* title = new QLabel("Player Power Off", dialog);
  title->setObjectName("powerOffTitle");
  QFont f = title->font();
  f.setPixelSize(theme::kTypeDialogTitle);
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
  QObject::connect(yes, &QPushButton::clicked, dialog, [dialog, onYes = std::move(onYes)] {
    if (onYes) onYes();
    dialog->accept();
  });
  dialog->setFixedWidth(320);
  if (context) {
    const QWidget* window = context->window();
    dialog->move(window->mapToGlobal(QPoint((window->width() - 320) / 2, window->height() / 3)));
  }
  Overlay::instance().openDialog(dialog, Overlay::Dismiss::OnTapOutside);  // a tap outside sends nothing
  no->setFocus();
}

}  // namespace korvane
