#pragma once

#include <QList>
#include <QWidget>

class QVariantAnimation;

namespace korvane {

// The singing page's visualiser: 30 thin bars in a band 100 high. On air each bar gets a new height from
// the microphone level at every update, (level x 150 + 5) x (r + 0.5) with r random in [0, 1), kept
// within 5..100, and moves there in a short animation; red to orange above a level of 0.7, else cyan to
// blue. Off air every bar is 5 high and faint.
class MicVisualizer final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kBars = 30;
  static constexpr qreal kMinHeight = 5;
  static constexpr qreal kMaxHeight = 100;

  explicit MicVisualizer(QWidget* parent = nullptr);

  void showLevel(bool onAir, double level);
  // The heights the bars move to (or stand at).
  [[nodiscard]] const QList<qreal>& targetHeights() const { return m_target; }
  [[nodiscard]] bool isLoud() const { return m_loud; }
  [[nodiscard]] bool isAnimating() const;

  [[nodiscard]] QSize sizeHint() const override { return {kBars * 9, int(kMaxHeight)}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<qreal> m_from;
  QList<qreal> m_target;
  QList<qreal> m_shown;
  bool m_onAir = false;
  bool m_loud = false;
  QVariantAnimation* m_step;
};

}  // namespace korvane
