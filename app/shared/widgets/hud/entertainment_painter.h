#pragma once

#include <QColor>
#include <QList>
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
};

// Draws the drifting media shapes: discs, hexagons and media icons, turned by their rotation.
class EntertainmentPainter final {
 public:
  static void paint(QPainter& painter, const QSizeF& size, const QList<AnimatedEntertainmentObject>& objects);

 private:
  static void _drawHexagon(QPainter& painter, double size);
};

}  // namespace korvane
