#pragma once

#include "shared/widgets/hud/rising_particle.h"

#include <QList>

class QPainter;

namespace korvane {

// Draws the rising stars, each a filled five-pointed star in its colour at its opacity.
class StarsPainter final {
 public:
  static void paint(QPainter& painter, const QList<StarParticle>& stars);
};

}  // namespace korvane
