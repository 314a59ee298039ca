/*
 * Drives a strip toggle from one shared flag. A tap runs the supplied action or flips the flag; it
 * is the change of the flag, not the tap, that starts the arrow's turn. The running turn writes
 * m_rotation and asks for a repaint, which goes through the kept copy and the subclass's
 * drawStrip. A subclass has to call bindState itself, or the arrow neither starts at the flag's
 * angle nor follows it.
 */
#include "shared/widgets/toggle_divider/hud_toggle_button.h"

#include "shared/theme/theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <cmath>

namespace korvane {

HudToggleButton::HudToggleButton(const QColor& accent, Observable<bool>& state, std::function<void()> onTap,
                                 QWidget* parent)
    : Pressable(parent), m_accent(accent), m_state(state), m_onTap(std::move(onTap)) {
  m_turn = new QVariantAnimation(this);
  m_turn->setDuration(kTurnMs);
  m_turn->setEasingCurve(QEasingCurve::InOutCubic);
  connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_rotation = value.toReal();
    update();
  });
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_onTap) {
      m_onTap();
    } else {
      m_state.set(!m_state.get());
    }
  });
}

// Cannot run in the base constructor, where rotationFor is still pure virtual. The first angle is
// set directly, so a new toggle appears without a turn.
void HudToggleButton::bindState() {
  m_rotation = rotationFor(m_state.get());
  m_state.onChange(this, [this](const bool& value) { turnTo(rotationFor(value)); });
}

void HudToggleButton::turnTo(qreal degrees) {
  m_turn->stop();
  // Starting from the present angle lets a flag flipped in mid-turn bring the arrow back without a
  // jump.
  m_turn->setStartValue(m_rotation);
  m_turn->setEndValue(degrees);
  m_turn->start();
}

void HudToggleButton::paintEvent(QPaintEvent* event) {
  // A new input to the drawing has to join this key, or a repaint could show the old look.
  const QByteArray key = PaintCopy::keyOf(m_accent.rgba(), isHovered(), isDown(), hasFocus(), m_rotation);
  m_copy.paint(this, event->region(), key, [this](QPainter& painter) { drawStrip(painter); });
}

void HudToggleButton::paintKnob(QPainter& painter, const QPointF& centre) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(centre, kGlowRadius);
  QColor inner = m_accent;
  inner.setAlphaF(isHovered() || isDown() ? 0.65 : 0.42);
  QColor outer = m_accent;
  outer.setAlphaF(0.0);
  // The fade begins at 8.5 / 12.5 = 0.68 of the glow's radius, which is the knob's rim, so all of
  // it falls outside the knob.
  glow.setColorAt(kKnobRadius / kGlowRadius, inner);
  glow.setColorAt(1.0, outer);
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(centre, kGlowRadius, kGlowRadius);

  QColor rim = m_accent;
  rim.setAlphaF(0.8);
  painter.setBrush(theme::colour(theme::kKnobFill));
  painter.setPen(QPen(rim, 1.2));
  painter.drawEllipse(centre, kKnobRadius, kKnobRadius);

  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme::white(230), 1.6));
    painter.drawEllipse(centre, kKnobRadius + 2.5, kKnobRadius + 2.5);
  }

  // The double arrow, drawn pointing right and turned.
  painter.translate(centre);
  painter.rotate(m_rotation);
  QPainterPath arrow;
  // h is 3.4, so the two tips lie at x = -1.03 and x = 2.57, on either side of the turning point.
  const qreal h = kKnobRadius * 0.4;
  for (qreal x : {-2.9, 0.7}) {
    arrow.moveTo(x - h * 0.55, -h);
    arrow.lineTo(x + h * 0.55, 0);
    arrow.lineTo(x - h * 0.55, h);
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(m_accent.lighter(115), 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(arrow);
  painter.restore();
}

}  // namespace korvane
