#pragma once

#include "shared/widgets/hud/particle_sprite.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace korvane {

// One drifting media shape: position as fractions of the layer's size, size in pixels, speed as a
// fraction of the height per frame, rotation in radians; the colour stays invalid until first drawn.
struct AnimatedEntertainmentObject {
  enum Shape { Circle = 0, Hexagon = 1, Icon = 2 };
  double x = 0;
  double y = 0;
  double size = 0;
  double speed = 0;
  double opacity = 0;
  double rotation = 0;
  double rotationSpeed = 0;
  int shape = Circle;
  char16_t selectedIcon = 0;
  QColor colour;
  ParticleSprite sprite;  // its shape unturned in its colour at full opacity; dropped with a new icon
};

// Draws the drifting media shapes: discs, hexagons and media icons, turned by their rotation; an object
// whose sprite suits the painter's pixel ratio is placed from it.
class EntertainmentPainter final {
 public:
  static void paint(QPainter& painter, const QSizeF& size, const QList<AnimatedEntertainmentObject>& objects);
  // The object's shape unturned in its colour at full opacity, anchored at its centre.
  [[nodiscard]] static ParticleSprite sprite(const AnimatedEntertainmentObject& object, qreal ratio);
  // Where an object draws in an area of the given size, whatever its rotation.
  [[nodiscard]] static QRectF box(const AnimatedEntertainmentObject& object, const QSizeF& size);

 private:
  static constexpr double kCircleSoftEdge = 1.8;  // 1.5 sigma of the discs' blur
  // Draws the shape around the origin, unturned.
  static void drawShape(QPainter& painter, const AnimatedEntertainmentObject& object, const QColor& colour);
  static void _drawHexagon(QPainter& painter, double size);
};

}  // namespace korvane
