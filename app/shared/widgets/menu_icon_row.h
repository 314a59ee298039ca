#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// The icon-and-label row of the item popup menus: the icon in the colour inside a round badge tinted with
// the colour, and the label in white.
class MenuIconRow final : public QWidget {
  Q_OBJECT
 public:
  MenuIconRow(char16_t icon, const QString& label, const QColor& colour, QWidget* parent = nullptr);
};

// The row as a view for a popup menu entry.
[[nodiscard]] QWidget* buildMenuIconRow(char16_t icon, const QString& label, const QColor& colour,
                                        QWidget* parent = nullptr);

}  // namespace korvane
