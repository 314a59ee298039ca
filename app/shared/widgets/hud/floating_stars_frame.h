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
  void paintEvent(QPaintEvent* event) override;

 private:
  void _updateStars();
};

}  // namespace korvane
