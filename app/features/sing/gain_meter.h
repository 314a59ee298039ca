#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// The gain meter of the singing page: ten segments, segment i (1 to 10) lit when i <= percent / 10;
// lit segments 1 to 7 in cyan, 8 to 10 in orange, unlit ones faint white.
class GainMeter final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSegments = 10;
  explicit GainMeter(QWidget* parent = nullptr);

  void setPercent(int percent);
  [[nodiscard]] int litSegments() const;
  // The colour segment i (1 to 10) is drawn in.
  [[nodiscard]] QColor segmentColour(int i) const;

  [[nodiscard]] QSize sizeHint() const override { return {150, 8}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_percent = 0;
};

}  // namespace korvane
