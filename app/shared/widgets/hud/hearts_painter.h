#pragma once

#include "shared/widgets/hud/rising_particle.h"

#include <QList>

class QPainter;

namespace korvane {

// Draws the rising hearts, each a filled heart shape in its colour at its opacity.
class HeartsPainter final {
 public:
  static void paint(QPainter& painter, const QList<HeartParticle>& hearts);
};

}  // namespace korvane
