#pragma once

#include <QColor>
#include <QList>

class QPainter;

namespace korvane {

// One rising heart: position and size in pixels (y grows downwards), speed in pixels per frame.
struct HeartParticle {
  double x = 0;
  double y = 0;
  double size = 0;
  double speed = 0;
  double opacity = 1;
  QColor colour;
};

// Draws the rising hearts, each a filled heart shape in its colour at its opacity.
class HeartsPainter final {
 public:
  static void paint(QPainter& painter, const QList<HeartParticle>& hearts);
};

}  // namespace korvane
