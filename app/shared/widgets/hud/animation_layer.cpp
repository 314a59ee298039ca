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

void AnimationLayer::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_frames->stop();
}

}  // namespace korvane
