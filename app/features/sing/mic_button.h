#pragma once

#include "shared/widgets/pressable.h"

namespace korvane {

// The singing page's round microphone button, 110 across: cyan to blue with a microphone while off air;
// on air red with a power sign and two rings that grow and fade behind it with the pulse. Only the disc
// takes presses.
class MicButton final : public Pressable {
  Q_OBJECT
 public:
  static constexpr int kDiameter = 110;

  explicit MicButton(QWidget* parent = nullptr);

  void setOnAir(bool onAir);
  [[nodiscard]] bool isOnAir() const { return m_onAir; }
  // The pulse, 0 to 1: ring k (1, 2) is 130 + 50 x k x t across and fades as t grows.
  void setPulse(qreal t);

  [[nodiscard]] QSize sizeHint() const override { return {240, 240}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] bool hitButton(const QPoint& pos) const override;

 private:
  bool m_onAir = false;
  qreal m_pulse = 0;
};

}  // namespace korvane
