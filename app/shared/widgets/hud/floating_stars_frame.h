#pragma once

#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/hud/stars_painter.h"

namespace korvane {

// Stars rising from below the bottom edge and fading out near the top; at most 30 at a time.
class FloatingStarsFrame final : public AnimationLayer {
  Q_OBJECT
 public:
  FloatingStarsFrame(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                     QWidget* parent = nullptr);

  [[nodiscard]] int count() const override { return int(m_stars.size()); }
  [[nodiscard]] const QList<StarParticle>& stars() const { return m_stars; }

  static constexpr int kMaxStars = 30;

 protected:
  void advance() override { _updateStars(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  void _updateStars();

  QList<StarParticle> m_stars;
};

}  // namespace korvane
