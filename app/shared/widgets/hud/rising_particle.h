#pragma once

#include "shared/widgets/hud/particle_sprite.h"

#include <QColor>

namespace korvane {

// One rising heart or star: position and size in pixels (y grows downwards; a star's position is its
// centre, a heart's its top point), speed in pixels per frame, opacity from 0 to 1.
struct RisingParticle {
  double x = 0;
  double y = 0;
  double size = 0;
  double speed = 0;
  double opacity = 1;
  QColor colour;
  ParticleSprite sprite;  // its shape in its colour at full opacity, made when it is first drawn
};

using HeartParticle = RisingParticle;
using StarParticle = RisingParticle;

// What tells one kind of rising particle from another: how many at most, how often a new one comes, its
// size and opacity (base + draw x span), and where and how fast it fades.
struct RisingRule {
  int maxCount = 0;
  double spawnChance = 0;
  double sizeBase = 0;
  double sizeSpan = 0;
  double opacityBase = 0;
  double opacitySpan = 0;
  double fadeBelowY = 0;
  double fadeFactor = 1;
};

}  // namespace korvane
