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
  void paintEvent(QPaintEvent* event) override;

 private:
  void _updateHearts();
};

}  // namespace korvane
