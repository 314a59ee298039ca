#pragma once

#include <QColor>
#include <QList>

class QPainter;

namespace korvane {

// One rising star: centre and size in pixels (y grows downwards), speed in pixels per frame.
struct StarParticle {
  double x = 0;
  double y = 0;
  double size = 0;
  double speed = 0;
  double opacity = 1;
  QColor colour;
};

// Draws the rising stars, each a filled five-pointed star in its colour at its opacity.
class StarsPainter final {
 public:
  static void paint(QPainter& painter, const QList<StarParticle>& stars);
};

}  // namespace korvane
