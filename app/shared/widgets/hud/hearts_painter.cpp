/*
 * Builds each heart from two mirrored cubic curves that meet at the notch and at the lower tip.
 */
#include "shared/widgets/hud/hearts_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

void HeartsPainter::paint(QPainter& painter, const QList<HeartParticle>& hearts) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const HeartParticle& heart : hearts) {
    const double x = heart.x;
    const double y = heart.y;
    const double s = heart.size;
    // The particle's position is the notch, not the centre: the lobes reach a little above it and
    // the tip lies one size below.
    QPainterPath path(QPointF(x, y));
    path.cubicTo(QPointF(x + s / 2, y - s / 2), QPointF(x + s, y + s / 3), QPointF(x, y + s));
    path.cubicTo(QPointF(x - s, y + s / 3), QPointF(x - s / 2, y - s / 2), QPointF(x, y));
    path.closeSubpath();
    QColor colour = heart.colour;
    colour.setAlphaF(qBound(0.0, heart.opacity, 1.0));
    painter.fillPath(path, colour);
  }
  painter.restore();
}

}  // namespace korvane
