#pragma once

#include "shared/widgets/hud/rising_particle.h"

#include <QList>
#include <QRectF>

class QPainter;

namespace korvane {

// Draws the rising stars, each a filled five-pointed star in its colour at its opacity; a star whose
// sprite suits the painter's pixel ratio is placed from it.
class StarsPainter final {
 public:
  static void paint(QPainter& painter, const QList<StarParticle>& stars);
  // The star's shape in its colour at full opacity, anchored at its centre.
  [[nodiscard]] static ParticleSprite sprite(const StarParticle& star, qreal ratio);
  // Where a star draws, its antialiased edge included.
  [[nodiscard]] static QRectF box(const StarParticle& star);

 private:
  static void fillStar(QPainter& painter, double x, double y, double size, const QColor& colour);
};

}  // namespace korvane
