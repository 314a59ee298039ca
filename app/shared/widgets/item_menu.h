#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace korvane {

class AppMenu;

// The one item menu of the media pages: a dark rounded menu that opens without a nested event loop,
// at a touch point (anchored to the 40 by 40 square there) or 45 below its button, and reports its close.
class ItemMenu final {
 public:
  // A new, empty menu (deleted when it closes).
  [[nodiscard]] static AppMenu* create(QWidget* parent);
  // Opens at the global touch position; closed runs when the menu closes, with the chosen action or
  // nullptr.
  static void showAt(AppMenu* menu, QPoint globalTouch, std::function<void(QAction* chosen)> closed = {});
  // One entry row: an icon of size 20 in its colour, a gap of 12 and the label; choosing it reports value
  // (the action's data). The item menus of the channels and the player's files build their entries from
  // it; the rows of the panel menus (library items, online-video results), which may carry a status line,
  // come from buildMenuIconRow (menu_icon_row.h).
  static QAction* _menuRow(AppMenu* menu, const QString& value, char16_t icon, const QString& label,
                           const QColor& iconColour);
  // Opens 45 below the button's top-left corner.
  static void showBelow(AppMenu* menu, QWidget* button, std::function<void(QAction* chosen)> closed = {});
};

}  // namespace korvane
