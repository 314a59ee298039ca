#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QAction;

namespace korvane {

class AppMenu;

// Named options of an icon-and-label menu entry.
struct PopupMenuIconItemOptions {
  int gap = 12;
  std::optional<QColor> iconColor;  // none: the menu's text colour
  std::function<void()> onTap;
  QVariant value;  // the entry's value (QAction::data)
};

// The icon-and-label entry of the item menus: an icon glyph of size 20 before the label, 48 high in an
// item menu (shared/widgets/item_menu). The entry is an ordinary action of the menu, so the keyboard and
// screen readers reach it by its label.
QAction* buildPopupMenuIconItem(AppMenu* menu, char16_t iconGlyph, const QString& label,
                                const PopupMenuIconItemOptions& options = {});

}  // namespace korvane
