#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

class QVariantAnimation;

namespace korvane {

// The list/grid switch: a pill with a list icon and a grid icon and a round knob in the accent colour that
// slides to the icon of the layout on show. Horizontal (75 x 38, list left) or vertical (38 x 70, list on
// top). A press asks for the other layout; setGrid shows the layout chosen.
class ListGridSwitch final : public Pressable {
  Q_OBJECT
 public:
  ListGridSwitch(Qt::Orientation orientation, const QColor& accent, QWidget* parent = nullptr);

  void setGrid(bool grid);
  [[nodiscard]] bool isGrid() const { return m_grid; }
  [[nodiscard]] QSize sizeHint() const override;

  static constexpr int kSlideMs = 250;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Qt::Orientation m_orientation;
  QColor m_accent;
  bool m_grid = false;
  qreal m_knob = 0;  // 0 at the list icon, 1 at the grid icon
  QVariantAnimation* m_slide;
};

}  // namespace korvane
