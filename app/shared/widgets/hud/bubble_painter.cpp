#include "shared/widgets/hud/bubble_painter.h"

#include <QPainter>

namespace korvane {

void BubblePainter::paint(QPainter& painter, const QSizeF& size, const QList<Bubble>& bubbles) {
  constexpr double kBlurSigma = 3.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (const Bubble& bubble : bubbles) {
    const QPointF centre(bubble.x * size.width(), bubble.y * size.height());
    // The soft edge of a blurred disc: full colour inside, fading over about three sigma at the rim.
    const double outer = bubble.radius + 1.5 * kBlurSigma;
    QColor solid = bubble.colour;
    solid.setAlphaF(0.15);
    QColor clear = bubble.colour;
    clear.setAlphaF(0.0);
    QRadialGradient fill(centre, outer);
    fill.setColorAt(0.0, solid);
    fill.setColorAt(std::max(0.0, (bubble.radius - 1.5 * kBlurSigma) / outer), solid);
    fill.setColorAt(1.0, clear);
    painter.setBrush(fill);
    painter.drawEllipse(centre, outer, outer);
  }
  painter.restore();
}

}  // namespace korvane
