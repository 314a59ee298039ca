#pragma once

#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/hud/hearts_painter.h"

namespace korvane {

// Hearts rising from below the bottom edge and fading out near the top; at most 25 at a time.
class FloatingHeartsFrame final : public RisingParticlesLayer {
  Q_OBJECT
 public:
  using RisingParticlesLayer::RisingParticlesLayer;

  [[nodiscard]] const QList<HeartParticle>& hearts() const { return particles(); }

  static constexpr int kMaxHearts = 25;

 protected:
  void advance() override { _updateHearts(); }
  [[nodiscard]] QRectF inkBox(const RisingParticle& particle) const override {
    return HeartsPainter::box(particle);
  }
  [[nodiscard]] ParticleSprite makeSprite(const RisingParticle& particle, qreal ratio) const override {
    return HeartsPainter::sprite(particle, ratio);
  }
  void paintParticles(QPainter& painter, const QList<RisingParticle>& particles) const override {
    HeartsPainter::paint(painter, particles);
  }

 private:
  void _updateHearts();
};

}  // namespace korvane
