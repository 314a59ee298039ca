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
  const QPolygonF outline({{25, 0}, {w - 25, 0}, {w, 25}, {w, h - 25}, {w - 25, h}, {25, h}, {0, h - 25}, {0, 25}});
  painter.drawPolygon(outline);

  painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPolyline(QPolygonF({{0, 45}, {0, 0}, {45, 0}}));
  painter.drawPolyline(QPolygonF({{w - 45, 0}, {w, 0}, {w, 45}}));
  painter.drawPolyline(QPolygonF({{w, h - 45}, {w, h}, {w - 45, h}}));
  painter.drawPolyline(QPolygonF({{45, h}, {0, h}, {0, h - 45}}));

  painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::FlatCap));
  _drawTechStripes(painter, w - 110, 10);
  _drawTechStripes(painter, 45, h - 35);
  painter.restore();
}

QRegion HudFramePainter::inkRegion(const QSize& size) {
  const int w = size.width();
  const int h = size.height();
  constexpr int kBand = 4;     // the outline and the brackets' half width, rounded up
  constexpr int kCorner = 48;  // the brackets' legs and the chamfers
  QRegion region = QRegion(0, 0, w, h).subtracted(QRegion(kBand, kBand, w - 2 * kBand, h - 2 * kBand));
  for (const QPoint corner : {QPoint(0, 0), QPoint(w - kCorner, 0), QPoint(0, h - kCorner), QPoint(w - kCorner, h - kCorner)})
    region += QRect(corner, QSize(kCorner, kCorner));
  // The stripes: 7 lines 12 apart, each 8 across and 15 down, 4 wide.
  region += QRect(w - 110 - 3, 10 - 3, 12 * 6 + 8 + 6, 15 + 6);
  region += QRect(45 - 3, h - 35 - 3, 12 * 6 + 8 + 6, 15 + 6);
  return region;
}

void HudFramePainter::_drawTechStripes(QPainter& painter, double x0, double y0) {
  for (int k = 0; k < 7; ++k) painter.drawLine(QPointF(x0 + 12 * k, y0), QPointF(x0 + 12 * k + 8, y0 + 15));
}

}  // namespace korvane
