#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

class QAbstractAnimation;
class QSequentialAnimationGroup;

namespace korvane {

// The sliding slogan line at the top of the home menu: slides in from the right, stays, slides out to the
// left, every 6.2 s; scaled down to fit its width, never up. It animates only while visible, and repaints
// only while it moves within its box: the still part of the cycle costs no frames, nor do the parts of the
// slides where the line is still, or again, wholly outside the box.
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
  // The slides are drawn at most this often (30 times a second): the same curve with half the frames.
  static constexpr int kSlideFrameMs = 33;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QColor m_accent;
  void setProgress(double progress);
  // Where the line's image lies for a point in the cycle, in this widget's coordinates.
  [[nodiscard]] QRect lineRect(double progress);
  // The line drawn once per width, font, colour and pixel ratio; placed by each repaint.
  const QImage& lineImage();

  QSequentialAnimationGroup* m_cycle;
  QAbstractAnimation* m_still = nullptr;
  double m_shown = 0;  // the point of the cycle the line was last drawn for
  QElapsedTimer m_sinceRepaint;
  QImage m_line;
  QSize m_lineFor;
  QFont m_lineFont;
  double m_lineWidth = 0;  // the drawn width of the text itself, the unit of the shift
};

}  // namespace korvane
