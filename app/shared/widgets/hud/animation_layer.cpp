/*
 * Runs the clock and the repaint bookkeeping for particle layers, plus the shared life cycle of
 * rising particles. Each timer tick calls the subclass's advance() several times, then compares
 * the ink region with the one before and repaints their union. Painting only draws the stored
 * particles and makes missing sprites; it moves nothing.
 */
#include "shared/widgets/hud/animation_layer.h"

#include "shared/widgets/backdrop_blur.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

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
  // The glass above blurs the still backdrop: a copy of particles frozen at one moment would be wrong the
  // next frame.
  BackdropBlur::excludeFromBackdrops(this);
  m_frames = new QTimer(this);
  // With the default of 2 steps this is 32 ms; the timer first runs when the layer is shown.
  m_frames->setInterval(kFrameMs * m_stepsPerRepaint);
  m_frames->setTimerType(Qt::PreciseTimer);
  connect(m_frames, &QTimer::timeout, this, &AnimationLayer::tick);
}

bool AnimationLayer::isAnimating() const { return m_frames->isActive(); }

void AnimationLayer::setStepsPerRepaint(int steps) {
  // Interval and steps per tick change together, which keeps the speed the same: 3 steps give a 48
  // ms tick that advances three times. Zero or less counts as 1.
  m_stepsPerRepaint = std::max(1, steps);
  m_frames->setInterval(kFrameMs * m_stepsPerRepaint);
}

void AnimationLayer::step() {
  advance();
  markMoved();
}

void AnimationLayer::tick() {
  for (int i = 0; i < m_stepsPerRepaint; ++i) advance();
  markMoved();
}

void AnimationLayer::markMoved() {
  const QRegion now = inkRegion();
  // The old area must be included to erase the particles there. A box that moves from y 100-120 to
  // 97-117 repaints 97-120.
  m_lastDirty = m_painted | now;
  m_painted = now;
  if (!m_lastDirty.isEmpty()) update(m_lastDirty);
  emit moved(m_lastDirty);
}

QColor AnimationLayer::drawColour() {
  // An empty colour list falls back to the base colour, which takes no random number.
  if (m_isMultiColor && !m_colours.isEmpty())
    return m_colours.at(int(m_random.bounded(qsizetype(m_colours.size()))));
  return m_baseColour;
}

void AnimationLayer::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_frames->start();
}

void RisingParticlesLayer::rise(const RisingRule& rule) {
  const double speedFactor = animSpeed();
  // A full layer skips the draw altogether, because the count is tested first.
  if (m_particles.size() < rule.maxCount && draw() < rule.spawnChance) {
    RisingParticle particle;
    particle.colour = drawColour();
    particle.x = draw() * width();
    particle.y = height() + 20;
    particle.size = draw() * rule.sizeSpan + rule.sizeBase;
    // The speed factor is fixed at birth, so a later setAnimSpeed affects new particles only.
    particle.speed = (draw() * 1.5 + 1.5) * speedFactor;
    particle.opacity = draw() * rule.opacitySpan + rule.opacityBase;
    m_particles.append(particle);
  }
  for (RisingParticle& particle : m_particles) {
    particle.y -= particle.speed;
    if (particle.y < rule.fadeBelowY) particle.opacity *= rule.fadeFactor;
  }
  m_particles.removeIf(
      [](const RisingParticle& particle) { return particle.y < -20 || particle.opacity < 0.01; });
}

QRegion RisingParticlesLayer::inkRegion() const {
  QRegion region;
  const QRect area = rect();
  // Boxes are rounded outwards to whole pixels so that no soft edge is missed; a particle wholly
  // outside the layer adds nothing.
  for (const RisingParticle& particle : m_particles)
    region += inkBox(particle).toAlignedRect().intersected(area);
  return region;
}

void RisingParticlesLayer::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  QList<RisingParticle> touched;
  for (RisingParticle& particle : m_particles) {
    if (!event->region().intersects(inkBox(particle).toAlignedRect())) continue;
    // The sprite is stored in the layer's own list before the particle is copied, so later frames
    // can reuse it.
    if (!particle.sprite.suits(ratio)) particle.sprite = makeSprite(particle, ratio);
    touched.append(particle);
  }
  QPainter painter(this);
  paintParticles(painter, touched);
}

void AnimationLayer::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The particles are kept while hidden and carry on from the same place on the next show.
  m_frames->stop();
}

}  // namespace korvane
