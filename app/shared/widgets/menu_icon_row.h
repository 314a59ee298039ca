#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// A status line under a menu row's label (bold, size 10, in its colour).
struct MenuRowStatus {
  QString text;
  QColor colour;
};

// The icon-and-label row of the item popup menus: the icon in the colour inside a round badge tinted with
// the colour, and the label in white, optionally over a status line. The row builder of the panel item
// menus (ItemMenuPanel); the plain menus' rows come from ItemMenu::_menuRow.
class MenuIconRow final : public QWidget {
  Q_OBJECT
 public:
  MenuIconRow(char16_t icon, const QString& label, const QColor& colour, QWidget* parent = nullptr,
              const MenuRowStatus& status = {});
};

// The row as a view for a popup menu entry.
[[nodiscard]] QWidget* buildMenuIconRow(char16_t icon, const QString& label, const QColor& colour,
                                        QWidget* parent = nullptr, const MenuRowStatus& status = {});

}  // namespace korvane
