/*
 * Builds a fixed-width confirmation dialog whose two buttons end it: Cancel rejects, Delete runs
 * the callback and then accepts. The caller's work arrives as a function, so the dialog itself
 * knows nothing about players or storage.
 */
#include "features/login/delete_player_dialog.h"

#include "features/login/filled_button.h"
#include "features/login/login_dialog_style.h"
#include "shared/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

DeletePlayerDialog::DeletePlayerDialog(std::function<void()> onDelete, QWidget* parent) : QDialog(parent) {
  setObjectName("delete_player_dialog");
  setWindowTitle(QStringLiteral("Delete Local Player?"));
  setAccessibleName(windowTitle());
  setStyleSheet(login_style::dialogSheet());
  setFixedWidth(380);
  auto* title = new QLabel(QStringLiteral("Delete Local Player?"), this);
  title->setProperty("role", "title");
  auto* body = new QLabel(QStringLiteral("Are you sure you want to remove this local player?"), this);
  body->setProperty("role", "body");
  body->setWordWrap(true);
  auto* cancel = new FilledButton(
      0, QStringLiteral("Cancel"), theme::colour(theme::kHairline), [this] { reject(); }, this);
  // The callback moves into the button's handler and lives as long as the button, so whatever it
  // captures by reference must live that long too. The glyph 0 gives a button without an icon.
  auto* remove = new FilledButton(
      0, QStringLiteral("Delete"), theme::colour(theme::kRed),
      [this, onDelete = std::move(onDelete)] {
        // Runs before accept(), so the removal has been carried out by the time the dialog reports
        // its result. An empty callback just closes it.
        if (onDelete) onDelete();
        accept();
      },
      this);
  remove->setObjectName("delete_button");
  cancel->setFixedHeight(44);
  remove->setFixedHeight(44);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(12);
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(remove);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(12);
  layout->addWidget(title);
  layout->addWidget(body);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  // Tab goes from Cancel to Delete and the focus starts on Cancel, so a keyboard user has to move
  // on purpose to reach Delete.
  setTabOrder(cancel, remove);
  cancel->setFocus();
}

}  // namespace korvane
