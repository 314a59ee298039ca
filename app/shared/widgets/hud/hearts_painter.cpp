/*
 * Paints hearts by one of two routes that share one outline: a heart with a fitting sprite is
 * placed from that image, any other is filled directly as a path. The sprite is rendered around an
 * origin anchor without the heart's opacity, so moving and fading a heart need no new image.
 */
#include "shared/widgets/hud/hearts_painter.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

void HeartsPainter::paint(QPainter& painter, const QList<HeartParticle>& hearts) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const HeartParticle& heart : hearts) {
    const double opacity = qBound(0.0, heart.opacity, 1.0);
    if (heart.sprite.suits(ratio)) {
      heart.sprite.draw(painter, QPointF(heart.x, heart.y), 0, opacity);
    } else {
      QColor colour = heart.colour;
      colour.setAlphaF(opacity);
      fillHeart(painter, heart.x, heart.y, heart.size, colour);
    }
  }
  painter.restore();
}

ParticleSprite HeartsPainter::sprite(const HeartParticle& heart, qreal ratio) {
  // Only the position is zeroed, so box gives the bounds relative to the anchor: for size 20 they
  // run from -22 to 22 across and from -12 to 22 down.
  HeartParticle atAnchor = heart;
  atAnchor.x = 0;
  atAnchor.y = 0;
  return ParticleSprite::render(box(atAnchor), ratio,
                                [&](QPainter& p) { fillHeart(p, 0, 0, heart.size, heart.colour); });
}

// The curves stay inside their control points: x - s to x + s, y - s / 2 to y + s.
QRectF HeartsPainter::box(const HeartParticle& heart) {
  const double s = heart.size;
  return QRectF(heart.x - s, heart.y - s / 2, 2 * s, 1.5 * s).adjusted(-2, -2, 2, 2);
}

void HeartsPainter::fillHeart(QPainter& painter, double x, double y, double s, const QColor& colour) {
  QPainterPath path(QPointF(x, y));
  path.cubicTo(QPointF(x + s / 2, y - s / 2), QPointF(x + s, y + s / 3), QPointF(x, y + s));
  path.cubicTo(QPointF(x - s, y + s / 3), QPointF(x - s / 2, y - s / 2), QPointF(x, y));
  path.closeSubpath();
  painter.fillPath(path, colour);
}

}  // namespace korvane
