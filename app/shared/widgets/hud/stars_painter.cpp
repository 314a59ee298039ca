/*
 * Traces each star as ten corners, alternating between an outer and an inner circle around the
 * particle's position, and fills the closed path.
 */
#include "shared/widgets/hud/stars_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace korvane {

void StarsPainter::paint(QPainter& painter, const QList<StarParticle>& stars) {
  constexpr double kRadians = 3.14159 / 180.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const StarParticle& star : stars) {
    QPainterPath path;
    for (int k = 0; k < 5; ++k) {
      // Since y grows downwards, -90 degrees puts the first tip straight up; each inner corner
      // follows 36 degrees after its tip.
      const double outer = (72.0 * k - 90.0) * kRadians;
      const double inner = (72.0 * k - 54.0) * kRadians;
      const QPointF tip(star.x + star.size * std::cos(outer), star.y + star.size * std::sin(outer));
      if (k == 0) {
        path.moveTo(tip);
      } else {
        path.lineTo(tip);
      }
      // A star of size 10 has its inner corners at radius 4.
      path.lineTo(star.x + star.size / 2.5 * std::cos(inner), star.y + star.size / 2.5 * std::sin(inner));
    }
    path.closeSubpath();
    QColor colour = star.colour;
    colour.setAlphaF(qBound(0.0, star.opacity, 1.0));
    painter.fillPath(path, colour);
  }
  painter.restore();
}

}  // namespace korvane
