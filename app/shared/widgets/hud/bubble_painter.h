#pragma once

#include <QColor>
#include <QList>
#include <QSizeF>

class QPainter;

namespace korvane {

// One rising bubble: position as fractions of the layer's width and height, radius in pixels, speed as a
// fraction of the height per frame; the colour stays invalid until the bubble is first drawn.
struct Bubble {
  double x = 0;
  double y = 0;
  double radius = 0;
  double speed = 0;
  QColor colour;
};

// Draws the bubbles as soft-edged circles in their colours at 15 % opacity.
class BubblePainter final {
 public:
  static void paint(QPainter& painter, const QSizeF& size, const QList<Bubble>& bubbles);
};

}  // namespace korvane
