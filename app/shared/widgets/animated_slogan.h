#pragma once

#include <QColor>
#include <QWidget>

class QAbstractAnimation;
class QSequentialAnimationGroup;

namespace korvane {

// The sliding slogan line at the top of the home menu: slides in from the right, stays, slides out to the
// left, every 6.2 s; scaled down to fit its width, never up. It animates only while visible, and repaints
// only while it moves: the still part of the cycle costs no frames.
class AnimatedSlogan final : public QWidget {
  Q_OBJECT
 public:
  explicit AnimatedSlogan(const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] bool isAnimating() const;
  // True while the line stands in its place, between sliding in and sliding out.
  [[nodiscard]] bool isStill() const;
  // The sideways shift for a point in the cycle (0 to 1), in multiples of the line's own width.
  [[nodiscard]] static double shiftAt(double progress);

  [[nodiscard]] QSize sizeHint() const override;

  static constexpr int kCycleMs = 6200;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QColor m_accent;
  void setProgress(double progress);

  QSequentialAnimationGroup* m_cycle;
  QAbstractAnimation* m_still = nullptr;
  double m_progress = 0;
};

}  // namespace korvane
