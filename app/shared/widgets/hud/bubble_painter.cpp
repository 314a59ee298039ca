/*
 * Draws bubbles either from their ready sprites or, where a sprite does not suit the pixel ratio,
 * directly with the same gradient. Positions are scaled from fractions to pixels on each call,
 * while the radius stays in pixels.
 */
#include "shared/widgets/hud/bubble_painter.h"

#include <QPainter>

namespace korvane {

namespace {
QPointF centreOf(const Bubble& bubble, const QSizeF& size) {
  return {bubble.x * size.width(), bubble.y * size.height()};
}
}  // namespace

void BubblePainter::paint(QPainter& painter, const QSizeF& size, const QList<Bubble>& bubbles) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const Bubble& bubble : bubbles) {
    if (bubble.sprite.suits(ratio)) {
      bubble.sprite.draw(painter, centreOf(bubble, size));
    } else {
      fillBubble(painter, centreOf(bubble, size), bubble.radius, bubble.colour);
    }
  }
  painter.restore();
}

ParticleSprite BubblePainter::sprite(const Bubble& bubble, qreal ratio) {
  Bubble atAnchor = bubble;
  // At position zero the box is centred on the origin whatever the size, so it matches the disc
  // drawn there. Radius 10 gives a box from -15.5 to 15.5.
  atAnchor.x = 0;
  atAnchor.y = 0;
  return ParticleSprite::render(box(atAnchor, QSizeF(1, 1)), ratio, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    fillBubble(p, QPointF(0, 0), bubble.radius, bubble.colour);
  });
}

QRectF BubblePainter::box(const Bubble& bubble, const QSizeF& size) {
  // The extra pixel leaves room for the antialiased edge.
  const double reach = bubble.radius + kSoftEdge + 1;
  const QPointF centre = centreOf(bubble, size);
  return {centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach};
}

void BubblePainter::fillBubble(QPainter& painter, const QPointF& centre, double radius,
                               const QColor& colour) {
  // The soft edge of a blurred disc: full colour inside, fading over about three sigma at the rim.
  const double outer = radius + kSoftEdge;
  QColor solid = colour;
  solid.setAlphaF(0.15);
  QColor clear = colour;
  clear.setAlphaF(0.0);
  QRadialGradient fill(centre, outer);
  fill.setColorAt(0.0, solid);
  // Radius 10 gives an outer radius of 14.5 and solid colour up to 5.5 / 14.5, about 0.38. A
  // radius below 4.5 would make the stop negative, so it is held at 0 and the fade starts at the
  // centre.
  fill.setColorAt(std::max(0.0, (radius - kSoftEdge) / outer), solid);
  fill.setColorAt(1.0, clear);
  painter.setBrush(fill);
  painter.drawEllipse(centre, outer, outer);
}

}  // namespace korvane
