#pragma once

#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/hud/hearts_painter.h"

namespace korvane {

// Hearts rising from below the bottom edge and fading out near the top; at most 25 at a time.
class FloatingHeartsFrame final : public AnimationLayer {
  Q_OBJECT
 public:
  FloatingHeartsFrame(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                      QWidget* parent = nullptr);

  [[nodiscard]] int count() const override { return int(m_hearts.size()); }
  [[nodiscard]] const QList<HeartParticle>& hearts() const { return m_hearts; }

  static constexpr int kMaxHearts = 25;

 protected:
  void advance() override { _updateHearts(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  void _updateHearts();

  QList<HeartParticle> m_hearts;
};

}  // namespace korvane
