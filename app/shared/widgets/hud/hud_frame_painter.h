#pragma once

#include <QColor>
#include <QSizeF>

class QPainter;

namespace korvane {

// Draws the thin technical border frame over the whole area: a chamfered outline, four corner brackets
// and two groups of slanted stripes, in the theme colour.
class HudFramePainter final {
 public:
  static void paint(QPainter& painter, const QSizeF& size, const QColor& colour);
  // Everything the frame draws lies within this distance of the edges (the 45-pixel brackets with their
  // width, the stripes).
  static constexpr int kReach = 48;

 private:
  static void _drawTechStripes(QPainter& painter, double x0, double y0);
};

}  // namespace korvane
