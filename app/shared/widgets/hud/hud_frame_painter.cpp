/*
 * Strokes the border frame in three passes, each with its own pen: a half-opaque outline, heavier
 * corner brackets, then slanted stripes near the upper right and lower left corners. The painter's
 * state is put back at the end.
 */
#include "shared/widgets/hud/hud_frame_painter.h"

#include <QPainter>
#include <QPolygonF>

namespace korvane {

void HudFramePainter::paint(QPainter& painter, const QSizeF& size, const QColor& colour) {
  const double w = size.width();
  const double h = size.height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);

  QColor half = colour;
  half.setAlphaF(colour.alphaF() * 0.5);
  painter.setPen(QPen(half, 1.2));
  const QPolygonF outline(
      {{25, 0}, {w - 25, 0}, {w, 25}, {w, h - 25}, {w - 25, h}, {25, h}, {0, h - 25}, {0, 25}});
  painter.drawPolygon(outline);

  painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(QPolygonF({{0, 45}, {0, 0}, {45, 0}}));
  painter.drawPolyline(QPolygonF({{w - 45, 0}, {w, 0}, {w, 45}}));
  painter.drawPolyline(QPolygonF({{w, h - 45}, {w, h}, {w - 45, h}}));
  painter.drawPolyline(QPolygonF({{45, h}, {0, h}, {0, h - 45}}));

  painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
  // Seven stripes, 12 apart and each 8 wide, span 80 pixels: here from w - 110 to w - 30, and in
  // the lower group from 45 to 125.
  _drawTechStripes(painter, w - 110, 10);
  _drawTechStripes(painter, 45, h - 35);
  painter.restore();
}

void HudFramePainter::_drawTechStripes(QPainter& painter, double x0, double y0) {
  for (int k = 0; k < 7; ++k) painter.drawLine(QPointF(x0 + 12 * k, y0), QPointF(x0 + 12 * k + 8, y0 + 15));
}

}  // namespace korvane
