#pragma once

#include "shared/widgets/hud/particle_sprite.h"

#include <QColor>
#include <QList>
#include <QRectF>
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
  ParticleSprite sprite;  // its soft disc, made when it is first drawn
};

// Draws the bubbles as soft-edged circles in their colours at 15 % opacity; a bubble whose sprite suits
// the painter's pixel ratio is placed from it.
class BubblePainter final {
 public:
  static void paint(QPainter& painter, const QSizeF& size, const QList<Bubble>& bubbles);
  // The bubble's soft disc, anchored at its centre.
  [[nodiscard]] static ParticleSprite sprite(const Bubble& bubble, qreal ratio);
  // Where a bubble draws in an area of the given size.
  [[nodiscard]] static QRectF box(const Bubble& bubble, const QSizeF& size);

  // How far the soft edge reaches beyond the radius (1.5 sigma of the blur).
  static constexpr double kSoftEdge = 4.5;

 private:
  static void fillBubble(QPainter& painter, const QPointF& centre, double radius, const QColor& colour);
};

}  // namespace korvane
