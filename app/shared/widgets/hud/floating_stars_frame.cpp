#include "shared/widgets/hud/floating_stars_frame.h"

#include <QPainter>

namespace korvane {

FloatingStarsFrame::FloatingStarsFrame(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                                       QWidget* parent)
    : AnimationLayer(baseColour, isMultiColor, colours, parent) {}

void FloatingStarsFrame::_updateStars() {
  const double speedFactor = animSpeed();
  if (m_stars.size() < kMaxStars && draw() < 0.15) {
    StarParticle star;
    star.colour = drawColour();
    star.x = draw() * width();
    star.y = height() + 20;
    star.size = draw() * 8 + 5;
    star.speed = (draw() * 1.5 + 1.5) * speedFactor;
    star.opacity = draw() * 0.6 + 0.2;
    m_stars.append(star);
  }
  for (StarParticle& star : m_stars) {
    star.y -= star.speed;
    if (star.y < 300) star.opacity *= 0.96;
  }
  m_stars.removeIf([](const StarParticle& star) { return star.y < -20 || star.opacity < 0.01; });
}

void FloatingStarsFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  StarsPainter::paint(painter, m_stars);
}

}  // namespace korvane
