#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QWidget>

class QTimer;

namespace korvane {

// An indeterminate circular progress indicator: an arc that grows, shrinks and turns. It animates only
// while it is visible.
class CircularProgress : public QWidget {
  Q_OBJECT
 public:
  CircularProgress(const QColor& colour, qreal strokeWidth, int diameter, QWidget* parent = nullptr);

  [[nodiscard]] QColor colour() const { return m_colour; }
  [[nodiscard]] qreal strokeWidth() const { return m_strokeWidth; }
  [[nodiscard]] bool isAnimating() const;

  [[nodiscard]] QSize sizeHint() const override { return {m_diameter, m_diameter}; }

  static constexpr int kFrameMs = 16;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QColor m_colour;
  qreal m_strokeWidth;
  int m_diameter;
  QTimer* m_frames = nullptr;
  QElapsedTimer m_clock;
  qint64 m_pausedAtMs = 0;
};

}  // namespace korvane
