#pragma once

#include "shared/widgets/hud/rising_particle.h"

#include <QList>
#include <QRectF>

class QPainter;

namespace korvane {

// Draws the rising hearts, each a filled heart shape in its colour at its opacity; a heart whose sprite
// suits the painter's pixel ratio is placed from it.
class HeartsPainter final {
 public:
  static void paint(QPainter& painter, const QList<HeartParticle>& hearts);
  // The heart's shape in its colour at full opacity, anchored at its top point.
  [[nodiscard]] static ParticleSprite sprite(const HeartParticle& heart, qreal ratio);
  // Where a heart draws, its antialiased edge included.
  [[nodiscard]] static QRectF box(const HeartParticle& heart);

 private:
  static void fillHeart(QPainter& painter, double x, double y, double size, const QColor& colour);
};

}  // namespace korvane
