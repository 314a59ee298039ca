/*
 * Draws a horizontal toggle strip: a thin line fading out at both ends, a short dash on each side
 * of the centre, and the knob. The constructor fixes the height and lets the width grow, so
 * drawStrip works everything out from the current size.
 */
#include "shared/widgets/toggle_divider/horizontal_toggle_button.h"

#include <QPainter>

namespace korvane {

HorizontalHudToggleButton::HorizontalHudToggleButton(const QColor& accent, Observable<bool>& state,
                                                     std::function<void()> onTap, QWidget* parent)
    : HudToggleButton(accent, state, std::move(onTap), parent) {
  setAccessibleName(QStringLiteral("Toggle control bar"));
  setFixedHeight(kStripThickness);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  bindState();
}

void HorizontalHudToggleButton::drawStrip(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(width() / 2.0, height() / 2.0);
  QColor strong = accent();
  strong.setAlphaF(isHovered() ? 0.7 : 0.45);
  QColor clear = accent();
  // The accent at zero opacity, so only the opacity changes along the line.
  clear.setAlphaF(0.0);

  QLinearGradient across(0, centre.y(), width(), centre.y());
  across.setColorAt(0, clear);
  across.setColorAt(0.5, strong);
  across.setColorAt(1, clear);
  painter.setPen(QPen(QBrush(across), 1.0));
  painter.drawLine(QPointF(0, centre.y()), QPointF(width(), centre.y()));

  // The round caps of the 3-pixel pen add 1.5 at each end, so a dash looks 19 long and begins 5.5
  // beyond kKnobRadius.
  const qreal start = kKnobRadius + 7;
  const qreal length = 16;
  painter.setPen(QPen(accent(), 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(centre.x() - start - length, centre.y()), QPointF(centre.x() - start, centre.y()));
  painter.drawLine(QPointF(centre.x() + start, centre.y()), QPointF(centre.x() + start + length, centre.y()));

  // Drawn last, over the line that runs through the centre.
  paintKnob(painter, centre);
}

}  // namespace korvane
