#pragma once

#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/hud/bubble_painter.h"

namespace korvane {

// Fifteen soft bubbles rising through the whole area and coming back in from below.
class MultiBubbleBackground final : public AnimationLayer {
  Q_OBJECT
 public:
  MultiBubbleBackground(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                        QWidget* parent = nullptr);

  [[nodiscard]] int count() const override { return int(m_bubbles.size()); }
  [[nodiscard]] const QList<Bubble>& bubbles() const { return m_bubbles; }
  [[nodiscard]] QRegion inkRegion() const override;

  static constexpr int kBubbles = 15;

 protected:
  void advance() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] QRect inkBox(const Bubble& bubble) const;

  QList<Bubble> m_bubbles;
};

}  // namespace korvane
