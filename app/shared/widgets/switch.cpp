/*
 * Paints a sliding on/off switch whose look follows m_knob, the knob's position from 0 to 1. Both
 * ways of changing the checked state end in slideTo, which animates m_knob or sets it at once, and
 * each step repaints. The checked state itself changes immediately, so the picture may lag behind
 * it for the length of the slide.
 */
#include "shared/widgets/switch.h"

#include "shared/theme/theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace korvane {

namespace {
constexpr int kSlideMs = 140;
constexpr qreal kTrackWidth = 44;
constexpr qreal kTrackHeight = 24;
}  // namespace

// The accent is read once, here; a later accent reaches the switch only through setOnColour.
Switch::Switch(QWidget* parent) : Switch(theme::accentColour(), parent) {}

Switch::Switch(const QColor& onColour, QWidget* parent)
    : Pressable(parent), m_onColour(onColour), m_slide(new QVariantAnimation(this)) {
  setCheckable(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_slide->setDuration(kSlideMs);
  m_slide->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_knob = value.toReal();
    update();
  });
}

void Switch::setOnColour(const QColor& colour) {
  if (colour == m_onColour) return;
  m_onColour = colour;
  update();
}

void Switch::nextCheckState() {
  // A click comes through here and not through checkStateSet, so both are overridden. The base
  // call goes first because slideTo needs the new state.
  QAbstractButton::nextCheckState();
  slideTo(isChecked());
}

// Using this handler instead of toggled keeps the knob in step even while signals are blocked.
void Switch::checkStateSet() {
  QAbstractButton::checkStateSet();
  slideTo(isChecked());
}

void Switch::slideTo(bool on) {
  const qreal target = on ? 1.0 : 0.0;
  m_slide->stop();
  if (!isVisible()) {
    m_knob = target;  // nothing to watch: no animation, no repaints
    update();
    return;
  }
  // A toggle in the middle of a slide turns back from where the knob is.
  m_slide->setStartValue(m_knob);
  m_slide->setEndValue(target);
  m_slide->start();
}

void Switch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track(QPointF((width() - kTrackWidth) / 2, (height() - kTrackHeight) / 2),
                     QSizeF(kTrackWidth, kTrackHeight));
  const qreal radius = kTrackHeight / 2;

  QColor fill = theme::mix(theme::white(40), theme::tint(m_onColour, 0.55), m_knob);
  if (!isEnabled()) fill.setAlphaF(fill.alphaF() * 0.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(track, radius, radius);

  const qreal knobSize = kTrackHeight - 6;
  const qreal left = track.left() + 3;
  const qreal right = track.right() - 3 - knobSize;
  // At the size hint of 52 by 32 the track starts at x 4, so the knob's left edge runs from 7 to
  // 27 and is at 17 halfway.
  const QRectF knob(QPointF(left + (right - left) * m_knob, track.top() + 3), QSizeF(knobSize, knobSize));
  // The knob changes colour in one step at the middle, while the track's fill blends along the
  // way.
  QColor knobColour = m_knob > 0.5 ? m_onColour : theme::white(200);
  if (!isEnabled()) knobColour.setAlphaF(knobColour.alphaF() * 0.4);
  painter.setBrush(knobColour);
  painter.drawEllipse(knob);

  paintFocusRing(painter, track.adjusted(-3, -3, 3, 3), radius + 3, m_onColour.lighter(130));
}

}  // namespace korvane
