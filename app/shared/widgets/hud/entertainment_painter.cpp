/*
 * Draws every object in its own coordinate system: the painter is moved to the object's centre and
 * turned, so each shape is built around (0, 0). Positions are scaled by the size passed in, while
 * the object's own size stays in pixels. The outer save and restore protect the caller's painter
 * state; the inner pair undoes one object's move and turn before the next.
 */
#include "shared/widgets/hud/entertainment_painter.h"

#include "shared/widgets/icon_glyph.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace korvane {

void EntertainmentPainter::paint(QPainter& painter, const QSizeF& size,
                                 const QList<AnimatedEntertainmentObject>& objects) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const AnimatedEntertainmentObject& object : objects) {
    QColor colour = object.colour;
    colour.setAlphaF(qBound(0.0, object.opacity, 1.0));
    painter.save();
    painter.translate(object.x * size.width(), object.y * size.height());
    // QPainter::rotate takes degrees, so the radians are converted: pi / 2 becomes 90.
    painter.rotate(object.rotation * 180.0 / std::numbers::pi);
    switch (object.shape) {
      case AnimatedEntertainmentObject::Circle: {
        // A slightly blurred disc: a narrow fade at the rim.
        QColor clear = colour;
        clear.setAlphaF(0.0);
        const double outer = object.size + 1.8;
        QRadialGradient fill(QPointF(0, 0), outer);
        fill.setColorAt(0.0, colour);
        // With size 12 the outer radius is 13.8 and the full colour ends at 10.2 / 13.8, about
        // 0.74. Gradient stops must lie from 0 to 1, so the size may not fall below 1.8.
        fill.setColorAt((object.size - 1.8) / outer, colour);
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
    painter.restore();
  }
  painter.restore();
}

void EntertainmentPainter::_drawHexagon(QPainter& painter, double size) {
  QPainterPath path;
  for (int k = 0; k < 6; ++k) {
    const double angle = k * std::numbers::pi / 3.0;
    const QPointF corner(size * std::cos(angle), size * std::sin(angle));
    if (k == 0) {
      path.moveTo(corner);
    } else {
      path.lineTo(corner);
    }
  }
  path.closeSubpath();
  painter.drawPath(path);
}

}  // namespace korvane
