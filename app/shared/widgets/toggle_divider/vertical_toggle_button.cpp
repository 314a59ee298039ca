/*
 * Sets up the vertical strip and draws its two mirrored lines, which fade out away from the knob
 * that the base class paints last.
 */
#include "shared/widgets/toggle_divider/vertical_toggle_button.h"

#include <QPainter>

namespace korvane {

VerticalHudToggleButton::VerticalHudToggleButton(const QColor& accent, Observable<bool>& state,
                                                 std::function<void()> onTap, int width, QWidget* parent)
    : HudToggleButton(accent, state, std::move(onTap), parent) {
  setAccessibleName(QStringLiteral("Toggle side panel"));
  setFixedWidth(width);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  // Has to come from this constructor: only now does the virtual call inside reach this class's
  // rotationFor.
  bindState();
}

void VerticalHudToggleButton::drawStrip(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() / 2.0, height() / 2.0);
  const qreal gap = kKnobRadius + 6;
  QColor strong = accent();
  strong.setAlphaF(isHovered() ? 0.85 : 0.6);
  QColor clear = accent();
  clear.setAlphaF(0.0);

  // At height 200 the reach is 100 - 14.5 = 85.5 and the lines touch both edges; from height 349
  // on the cap of 160 holds and the ends stay free.
  const qreal reach = std::min(centre.y() - gap, 160.0);
  // The gradient spans the same two points as the line, so the line is fully clear just at its
  // tip.
  QLinearGradient above(centre.x(), centre.y() - gap - reach, centre.x(), centre.y() - gap);
  above.setColorAt(0, clear);
  above.setColorAt(1, strong);
  painter.setPen(QPen(QBrush(above), 1.2));
  painter.drawLine(QPointF(centre.x(), centre.y() - gap - reach), QPointF(centre.x(), centre.y() - gap));
  QLinearGradient below(centre.x(), centre.y() + gap, centre.x(), centre.y() + gap + reach);
  below.setColorAt(0, strong);
  below.setColorAt(1, clear);
  painter.setPen(QPen(QBrush(below), 1.2));
  painter.drawLine(QPointF(centre.x(), centre.y() + gap), QPointF(centre.x(), centre.y() + gap + reach));

  paintKnob(painter, centre);
}

}  // namespace korvane
