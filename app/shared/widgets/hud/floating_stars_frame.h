#pragma once

#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/hud/stars_painter.h"

namespace korvane {

// Stars rising from below the bottom edge and fading out near the top; at most 30 at a time.
class FloatingStarsFrame final : public RisingParticlesLayer {
  Q_OBJECT
 public:
  using RisingParticlesLayer::RisingParticlesLayer;

  [[nodiscard]] const QList<StarParticle>& stars() const { return particles(); }

  static constexpr int kMaxStars = 30;

 protected:
  void advance() override { _updateStars(); }
  [[nodiscard]] QRectF inkBox(const RisingParticle& particle) const override {
    return StarsPainter::box(particle);
  }
  [[nodiscard]] ParticleSprite makeSprite(const RisingParticle& particle, qreal ratio) const override {
    return StarsPainter::sprite(particle, ratio);
  }
  void paintParticles(QPainter& painter, const QList<RisingParticle>& particles) const override {
    StarsPainter::paint(painter, particles);
  }

 private:
  void _updateStars();
};

}  // namespace korvane
