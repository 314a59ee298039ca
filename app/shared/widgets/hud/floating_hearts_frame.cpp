#include "shared/widgets/hud/floating_hearts_frame.h"

#include <QPainter>

namespace korvane {

FloatingHeartsFrame::FloatingHeartsFrame(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                                         QWidget* parent)
    : AnimationLayer(baseColour, isMultiColor, colours, parent) {}

void FloatingHeartsFrame::_updateHearts() {
  const double speedFactor = animSpeed();
  if (m_hearts.size() < kMaxHearts && draw() < 0.1) {
    HeartParticle heart;
    heart.colour = drawColour();
    heart.x = draw() * width();
    heart.y = height() + 20;
    heart.size = draw() * 15 + 10;
    heart.speed = (draw() * 1.5 + 1.5) * speedFactor;
    heart.opacity = draw() * 0.5 + 0.3;
    m_hearts.append(heart);
  }
  for (HeartParticle& heart : m_hearts) {
    heart.y -= heart.speed;
    if (heart.y < 200) heart.opacity *= 0.95;
  }
  m_hearts.removeIf([](const HeartParticle& heart) { return heart.y < -20 || heart.opacity < 0.01; });
}

void FloatingHeartsFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  HeartsPainter::paint(painter, m_hearts);
}

}  // namespace korvane
