/*
 * Moves a fixed set of bubbles upwards in coordinates independent of the widget's size, which
 * enters only when boxes and drawing are worked out. Painting fills in colours and sprites when
 * they are first needed and hands on only the bubbles that touch the repaint region.
 */
#include "shared/widgets/hud/multi_bubble_background.h"

#include <QPaintEvent>
#include <QPainter>

namespace korvane {

MultiBubbleBackground::MultiBubbleBackground(const QColor& baseColour, bool isMultiColor,
                                             const QList<QColor>& colours, QWidget* parent)
    : AnimationLayer(baseColour, isMultiColor, colours, parent) {
  for (int i = 0; i < kBubbles; ++i) {
    Bubble bubble;
    bubble.x = draw();
    bubble.y = draw() * 1.5;
    bubble.radius = draw() * 40 + 10;
    bubble.speed = draw() * 0.002 + 0.001;
    m_bubbles.append(bubble);
  }
}

void MultiBubbleBackground::advance() {
  const double speedFactor = animSpeed();
  for (Bubble& bubble : m_bubbles) {
    bubble.y -= bubble.speed * speedFactor;
    // From 1.2 back to -0.2 is a way of 1.4: at speed 0.002 and factor 1 a bubble returns after
    // about 700 steps.
    if (bubble.y < -0.2) {
      bubble.y = 1.2;
      bubble.x = draw();
    }
  }
}

QRect MultiBubbleBackground::inkBox(const Bubble& bubble) const {
  return BubblePainter::box(bubble, size()).toAlignedRect();
}

QRegion MultiBubbleBackground::inkRegion() const {
  QRegion region;
  const QRect area = rect();
  for (const Bubble& bubble : m_bubbles) region += inkBox(bubble).intersected(area);
  return region;
}

void MultiBubbleBackground::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  QList<Bubble> touched;
  for (Bubble& bubble : m_bubbles) {
    // Chosen before the region test, so the first paint gives every bubble its colour, which it
    // then keeps through each re-entry.
    if (!bubble.colour.isValid()) bubble.colour = drawColour();
    if (!event->region().intersects(inkBox(bubble))) continue;
    if (!bubble.sprite.suits(ratio)) bubble.sprite = BubblePainter::sprite(bubble, ratio);
    touched.append(bubble);
  }
  QPainter painter(this);
  BubblePainter::paint(painter, size(), touched);
}

}  // namespace korvane
