#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// A determinate circular progress ring (clockwise from the top) on a faint track, with an optional
// widget centred inside it.
class ProgressRing final : public QWidget {
  Q_OBJECT
 public:
  ProgressRing(qreal radius, qreal lineWidth, const QColor& colour, QWidget* parent = nullptr);

  // The filled fraction; a non-finite value counts as 0, then the value is clamped to 0..1.
  void setValue(double fraction);
  [[nodiscard]] double value() const { return m_value; }
  [[nodiscard]] static double sanitize(double fraction);

  void setColour(const QColor& colour);
  [[nodiscard]] QColor colour() const { return m_colour; }
  // The ring's track; by default the ring colour at 12 %.
  void setTrackColour(const QColor& colour);

  // Puts a widget in the centre (owned by the ring).
  void setCentre(QWidget* centre);

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeCentre();

  qreal m_radius;
  qreal m_lineWidth;
  QColor m_colour;
  QColor m_track;
  double m_value = 0.0;
  QWidget* m_centre = nullptr;
};

}  // namespace korvane
