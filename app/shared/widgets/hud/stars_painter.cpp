/*
 * Paints stars either from a fitting sprite or, without one, as a directly filled path; both come
 * from the same outline. The sprite leaves out the star's opacity and position, so it stays usable
 * while the star rises and fades.
 */
#include "shared/widgets/hud/stars_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace korvane {

void StarsPainter::paint(QPainter& painter, const QList<StarParticle>& stars) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const StarParticle& star : stars) {
    const double opacity = qBound(0.0, star.opacity, 1.0);
    if (star.sprite.suits(ratio)) {
      star.sprite.draw(painter, QPointF(star.x, star.y), 0, opacity);
    } else {
      QColor colour = star.colour;
      colour.setAlphaF(opacity);
      fillStar(painter, star.x, star.y, star.size, colour);
    }
  }
  painter.restore();
}

ParticleSprite StarsPainter::sprite(const StarParticle& star, qreal ratio) {
  // With the centre at the origin, box gives bounds relative to the anchor: for size 10 they run
  // from -12 to 12 both ways.
  StarParticle atAnchor = star;
  atAnchor.x = 0;
  atAnchor.y = 0;
  return ParticleSprite::render(box(atAnchor), ratio,
                                [&](QPainter& p) { fillStar(p, 0, 0, star.size, star.colour); });
}

// The outer corners lie at the distance of its size from the centre.
QRectF StarsPainter::box(const StarParticle& star) {
  const double s = star.size;
  return QRectF(star.x - s, star.y - s, 2 * s, 2 * s).adjusted(-2, -2, 2, 2);
}

void StarsPainter::fillStar(QPainter& painter, double x, double y, double size, const QColor& colour) {
  constexpr double kRadians = 3.14159 / 180.0;
  QPainterPath path;
  // Tips lie at -90, -18, 54, 126 and 198 degrees, the first pointing straight up because y grows
  // downwards. Each inner corner follows 36 degrees after its tip, at size / 2.5 from the centre:
  // 4 for size 10.
  for (int k = 0; k < 5; ++k) {
    const double outer = (72.0 * k - 90.0) * kRadians;
    const double inner = (72.0 * k - 54.0) * kRadians;
    const QPointF tip(x + size * std::cos(outer), y + size * std::sin(outer));
    if (k == 0) {
      path.moveTo(tip);
    } else {
      path.lineTo(tip);
    }
    path.lineTo(x + size / 2.5 * std::cos(inner), y + size / 2.5 * std::sin(inner));
  }
  path.closeSubpath();
  painter.fillPath(path, colour);
}

}  // namespace korvane
