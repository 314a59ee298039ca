#pragma once

#include <QColor>
#include <QRegion>
#include <QSizeF>

class QPainter;

namespace korvane {

// Draws the thin technical border frame over the whole area: a chamfered outline, four corner brackets
// and two groups of slanted stripes, in the theme colour.
class HudFramePainter final {
 public:
  static void paint(QPainter& painter, const QSizeF& size, const QColor& colour);
  // Where the frame draws: bands along the edges, the corners and the two stripe groups.
  [[nodiscard]] static QRegion inkRegion(const QSize& size);

 private:
  static void _drawTechStripes(QPainter& painter, double x0, double y0);
};

}  // namespace korvane
