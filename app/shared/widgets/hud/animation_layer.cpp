/*
 * Drives particle animation from a repeating timer that runs between show and hide events. Each
 * tick calls the subclass's advance() and then schedules a repaint; rising layers can build their
 * advance() on rise(), which spawns, moves and prunes one shared list.
 */
#include "shared/widgets/hud/animation_layer.h"

#include <QTimer>

namespace korvane {

AnimationLayer::AnimationLayer(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                               QWidget* parent)
    : QWidget(parent),
      m_baseColour(baseColour),
      m_isMultiColor(isMultiColor),
      m_colours(colours),
      m_random(QRandomGenerator::global()->generate()) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  m_frames = new QTimer(this);
  m_frames->setInterval(kFrameMs);
  connect(m_frames, &QTimer::timeout, this, &AnimationLayer::step);
}

bool AnimationLayer::isAnimating() const { return m_frames->isActive(); }

void AnimationLayer::step() {
  advance();
  update();
}

QColor AnimationLayer::drawColour() {
  if (m_isMultiColor && !m_colours.isEmpty()) return m_colours.at(int(m_random.bounded(qsizetype(m_colours.size()))));
  return m_baseColour;
}

void AnimationLayer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_frames->start();
}

void RisingParticlesLayer::rise(const RisingRule& rule) {
  const double speedFactor = animSpeed();
  // At the cap the test stops before drawing, so no random number is used up.
  if (m_particles.size() < rule.maxCount && draw() < rule.spawnChance) {
    RisingParticle particle;
    particle.colour = drawColour();
    particle.x = draw() * width();
    particle.y = height() + 20;
    particle.size = draw() * rule.sizeSpan + rule.sizeBase;
    // Gives 1.5 up to 3 pixels a frame at factor 1, and 3 up to 6 at factor 2. The factor is fixed
    // at birth, so a new speed affects only later particles.
    particle.speed = (draw() * 1.5 + 1.5) * speedFactor;
    particle.opacity = draw() * rule.opacitySpan + rule.opacityBase;
    m_particles.append(particle);
  }
  for (RisingParticle& particle : m_particles) {
    particle.y -= particle.speed;
    // The factor applies again each frame above the line, so the fade compounds.
    if (particle.y < rule.fadeBelowY) particle.opacity *= rule.fadeFactor;
  }
  m_particles.removeIf([](const RisingParticle& particle) { return particle.y < -20 || particle.opacity < 0.01; });
}

void AnimationLayer::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_frames->stop();
}

}  // namespace korvane
