/*
 * Turns a glyph, a label and options into an ordinary action of the given menu.
 */
#include "shared/widgets/popup_menu_icon_item.h"

#include "core/helpers/icons.h"
#include "shared/widgets/app_menu.h"

#include <QAction>

namespace korvane {

QAction* buildPopupMenuIconItem(AppMenu* menu, char16_t iconGlyph, const QString& label,
                                const PopupMenuIconItemOptions& options) {
  const QColor colour = options.iconColor.value_or(menu->palette().color(QPalette::WindowText));
  auto* action = menu->addAction(icons::icon(iconGlyph, colour, 20), label);
  action->setData(options.value);
  // With the menu as context, the connection ends when the menu is destroyed. Without onTap, the
  // caller can still tell entries apart by their data.
  if (options.onTap) QObject::connect(action, &QAction::triggered, menu, options.onTap);
  return action;
}

}  // namespace korvane
