/*
 * Draws each media shape around the origin and then places it, either as a ready sprite or
 * directly when the sprite does not suit the pixel ratio. Both ways share drawShape, so they look
 * alike. Opacity and rotation stay out of the sprite and are applied on placing, which lets one
 * sprite serve while both change.
 */
#include "shared/widgets/hud/entertainment_painter.h"

#include "shared/widgets/icon_glyph.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace korvane {

namespace {

QPointF centreOf(const AnimatedEntertainmentObject& object, const QSizeF& size) {
  return {object.x * size.width(), object.y * size.height()};
}

}  // namespace

void EntertainmentPainter::paint(QPainter& painter, const QSizeF& size,
                                 const QList<AnimatedEntertainmentObject>& objects) {
  const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const AnimatedEntertainmentObject& object : objects) {
    const double opacity = qBound(0.0, object.opacity, 1.0);
    // A disc looks the same at any rotation: placing it unturned is cheaper.
    const double rotation = object.shape == AnimatedEntertainmentObject::Circle ? 0.0 : object.rotation;
    if (object.sprite.suits(ratio)) {
      object.sprite.draw(painter, centreOf(object, size), rotation, opacity);
      continue;
    }
    QColor colour = object.colour;
    // Drawn directly, the shape carries its opacity in the colour's alpha, since no sprite is
    // there to be faded.
    colour.setAlphaF(opacity);
    painter.save();
    // Moving before turning makes the shape spin about its own centre; the other order would swing
    // it around the layer's corner. QPainter wants degrees, so pi / 2 becomes 90.
    painter.translate(centreOf(object, size));
    painter.rotate(rotation * 180.0 / std::numbers::pi);
    drawShape(painter, object, colour);
    painter.restore();
  }
  painter.restore();
}

ParticleSprite EntertainmentPainter::sprite(const AnimatedEntertainmentObject& object, qreal ratio) {
  // A disc needs its soft rim inside the sprite: size 10 gives a 23.6 pixel square, the other
  // shapes 20.
  const double extent =
      object.shape == AnimatedEntertainmentObject::Circle ? object.size + kCircleSoftEdge : object.size;
  return ParticleSprite::render(QRectF(-extent, -extent, 2 * extent, 2 * extent), ratio, [&](QPainter& p) {
    p.setPen(Qt::NoPen);
    drawShape(p, object, object.colour);
  });
}

QRectF EntertainmentPainter::box(const AnimatedEntertainmentObject& object, const QSizeF& size) {
  double reach = object.size;
  switch (object.shape) {
    case AnimatedEntertainmentObject::Circle:
      reach += kCircleSoftEdge;
      break;
    case AnimatedEntertainmentObject::Hexagon:
      // The corners lie exactly size away from the centre, so no turn takes them further out.
      break;
    default:
      reach *= std::numbers::sqrt2;  // the glyph's square box, turned
      break;
  }
  // For size 10 the reach comes to 13.8 for a disc, 12 for a hexagon and about 16.1 for an icon.
  reach += 2;  // the antialiased edge, and the smoothing of a turned sprite
  const QPointF centre = centreOf(object, size);
  return {centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach};
}

// Sets only the brush for discs and hexagons, so the caller must have switched the pen off or they
// would get an outline.
void EntertainmentPainter::drawShape(QPainter& painter, const AnimatedEntertainmentObject& object,
                                     const QColor& colour) {
  switch (object.shape) {
    case AnimatedEntertainmentObject::Circle: {
      // A slightly blurred disc: a narrow fade at the rim.
      QColor clear = colour;
      clear.setAlphaF(0.0);
      const double outer = object.size + kCircleSoftEdge;
      QRadialGradient fill(QPointF(0, 0), outer);
      fill.setColorAt(0.0, colour);
      // Size 10 keeps full colour up to 8.2 / 11.8, about 0.69 of the outer radius. The stop lies
      // within 0 to 1 for sizes from 1.8 up.
      fill.setColorAt((object.size - kCircleSoftEdge) / outer, colour);
      fill.setColorAt(1.0, clear);
      painter.setBrush(fill);
      painter.drawEllipse(QPointF(0, 0), outer, outer);
      break;
    }
    case AnimatedEntertainmentObject::Hexagon:
      painter.setBrush(colour);
      _drawHexagon(painter, object.size);
      break;
    // Any shape value other than the two above is drawn as an icon.
    default:
      IconGlyph::paintGlyph(painter, QRectF(-object.size, -object.size, 2 * object.size, 2 * object.size),
                            object.selectedIcon, colour, 2 * object.size);
      break;
  }
}

void EntertainmentPainter::_drawHexagon(QPainter& painter, double size) {
  QPainterPath path;
  for (int k = 0; k < 6; ++k) {
    const double angle = k * std::numbers::pi / 3.0;
    const QPointF corner(size * std::cos(angle), size * std::sin(angle));
    if (k == 0) {
      // A path starts at the origin, so without this move the first edge would run from the
      // centre. For size 10 the first corners are (10, 0) and (5, 8.66).
      path.moveTo(corner);
    } else {
      path.lineTo(corner);
    }
  }
  path.closeSubpath();
  painter.drawPath(path);
}

}  // namespace korvane
