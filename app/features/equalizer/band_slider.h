#pragma once

#include <QAbstractSlider>
#include <QColor>

namespace korvane {

// One vertical band slider of the equalizer page: whole steps from 0 (bottom) to 20, a thin track lit
// below the thumb, a scale of 11 marks on each side and a hardware-fader thumb. A press anywhere on the
// track takes the thumb there and a drag moves it; the arrow keys step it. The wheel is left to the list
// around it. While the user holds it, shown levels from the model are ignored.
class BandSlider final : public QAbstractSlider {
  Q_OBJECT
 public:
  explicit BandSlider(const QColor& accent, QWidget* parent = nullptr);

  // Shows a level from the model; one outside 0..20 pins the thumb to the nearer end. Ignored while the
  // user holds the slider. Never emits valueChanged.
  void showLevel(double level);
  void setAccent(const QColor& accent);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;
  // Where the thumb's centre sits for a value (widget coordinates).
  [[nodiscard]] int thumbCentreY(int value) const;

 signals:
  // The user let go after a drag, or released the key that stepped the slider: the level is final.
  void committed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  [[nodiscard]] int valueAt(int y) const;
  [[nodiscard]] static bool isStepKey(int key);
  void paintTics(QPainter& painter, qreal x, bool rightSide) const;
  void paintThumb(QPainter& painter, const QPointF& centre) const;

  QColor m_accent;
  bool m_keyStepped = false;
};

}  // namespace korvane
