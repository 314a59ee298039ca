/*
 * Draws a progress circle over a track. A new value is cleaned by sanitize and repaints only if it
 * differs, and paintEvent then shows it as bare track, a full circle or an arc. The optional
 * centre widget is placed by placeCentre, both when it is set and when the ring is resized.
 */
#include "shared/widgets/progress_ring.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvane {

ProgressRing::ProgressRing(qreal radius, qreal lineWidth, const QColor& colour, QWidget* parent)
    : QWidget(parent), m_radius(radius), m_lineWidth(lineWidth), m_colour(colour) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(sizeHint());
  // An invalid colour selects the default track, which is derived from m_colour and so needs that
  // member set first.
  setTrackColour({});
}

double ProgressRing::sanitize(double fraction) {
  // Tested before the clamp, because comparisons with NaN are false and std::clamp would let it
  // through.
  if (!std::isfinite(fraction)) return 0.0;
  return std::clamp(fraction, 0.0, 1.0);
}

void ProgressRing::setValue(double fraction) {
  const double v = sanitize(fraction);
  if (v == m_value) return;
  m_value = v;
  update();
}

void ProgressRing::setColour(const QColor& colour) {
  if (colour == m_colour) return;
  m_colour = colour;
  update();
}

void ProgressRing::setTrackColour(const QColor& colour) {
  if (colour.isValid()) {
    m_track = colour;
  } else {
    m_track = m_colour;
    m_track.setAlphaF(0.12);
  }
  update();
}

// The former centre widget is deleted, and the new one is reparented so that it is destroyed with
// the ring. Null just clears the centre.
void ProgressRing::setCentre(QWidget* centre) {
  delete m_centre;
  m_centre = centre;
  if (m_centre) {
    m_centre->setParent(this);
    m_centre->show();
    placeCentre();
  }
}

QSize ProgressRing::sizeHint() const {
  // Half the line width lies outside the radius on each side, and 2 pixels are added as a margin:
  // radius 20 with width 4 gives 44 + 2 = 46.
  const int side = int(std::ceil(2 * m_radius + m_lineWidth)) + 2;
  return {side, side};
}

void ProgressRing::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeCentre();
}

void ProgressRing::placeCentre() {
  if (!m_centre) return;
  const QSize s = m_centre->sizeHint().expandedTo(m_centre->minimumSize());
  m_centre->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
}

void ProgressRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(rect()).center();
  const QRectF ring(c.x() - m_radius, c.y() - m_radius, 2 * m_radius, 2 * m_radius);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(m_track, m_lineWidth));
  painter.drawEllipse(ring);
  if (m_value <= 0.0) return;
  // A complete ring is drawn as an ellipse, so it closes without round caps or a seam.
  if (m_value >= 1.0) {
    painter.setPen(QPen(m_colour, m_lineWidth));
    painter.drawEllipse(ring);
    return;
  }
  // A value of 0.25 spans 0.25 * 360 * 16 = 1440 units, negated to run clockwise, and ends at
  // three o'clock.
  painter.setPen(QPen(m_colour, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
  // From twelve o'clock, clockwise (Qt counts counter-clockwise in sixteenths of a degree).
  painter.drawArc(ring, 90 * 16, -int(std::lround(m_value * 360.0 * 16)));
}

}  // namespace korvane
