/*
 * Paints the round microphone button and limits its presses to the disc. The on-air state picks
 * the accessible name, colours and icon, while the pulse is fed in from outside and shapes only
 * the rings. Either setter stores its value and requests a repaint.
 */
#include "features/sing/mic_button.h"

#include "core/helpers/icons.h"

#include <QPainter>

namespace korvane {

namespace {
constexpr char16_t kMic = 0xe029;
constexpr char16_t kPower = 0xe8ac;
}  // namespace

MicButton::MicButton(QWidget* parent) : Pressable(parent) {
  setFixedSize(sizeHint());
  setCursor(Qt::PointingHandCursor);
  // Run once here so that the accessible name exists from the start.
  setOnAir(false);
}

void MicButton::setOnAir(bool onAir) {
  m_onAir = onAir;
  setAccessibleName(onAir ? QStringLiteral("Stop voice on air") : QStringLiteral("Start voice on air"));
  update();
}

void MicButton::setPulse(qreal t) {
  if (t == m_pulse) return;
  m_pulse = t;
  // Off air the pulse has no effect on the picture, so the repaint is spared.
  if (m_onAir) update();
}

// Compares squared distances, 55 x 55 = 3025, so the corners and the ring area of the 240 box
// ignore presses.
bool MicButton::hitButton(const QPoint& pos) const {
  const QPointF d = QPointF(pos) - QRectF(rect()).center();
  return d.x() * d.x() + d.y() * d.y() <= (kDiameter / 2.0) * (kDiameter / 2.0);
}

void MicButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF c = QRectF(rect()).center();
  if (m_onAir) {
    for (int k = 1; k <= 2; ++k) {
      // At pulse 0.5 the rings are 155 and 180 across; at 1 the outer one reaches 230 and still
      // fits the 240 box.
      const qreal d = 130 + 50 * k * m_pulse;
      QColor ring(0x00, 0xe5, 0xff);
      ring.setAlphaF(std::clamp(1.0 - m_pulse, 0.0, 1.0));
      painter.setPen(QPen(ring, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(c, d / 2, d / 2);
    }
  }
  const QRectF disc(c.x() - kDiameter / 2.0, c.y() - kDiameter / 2.0, kDiameter, kDiameter);
  QLinearGradient g(disc.topLeft(), disc.bottomRight());
  if (m_onAir) {
    g.setColorAt(0, QColor(0xff, 0x52, 0x52));
    g.setColorAt(1, QColor(0xb7, 0x1c, 0x1c));
  } else {
    g.setColorAt(0, QColor(0x00, 0xe5, 0xff));
    g.setColorAt(1, QColor(0x29, 0x62, 0xff));
  }
  painter.setPen(Qt::NoPen);
  // The shadow goes first, 4 lower, so the disc leaves only its lower edge visible.
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawEllipse(disc.translated(0, 4));
  painter.setBrush(g);
  painter.drawEllipse(disc);
  painter.setFont(icons::font(48));
  painter.setPen(Qt::white);
  painter.drawText(disc, Qt::AlignCenter, icons::text(m_onAir ? kPower : kMic));
  paintFocusRing(painter, disc.adjusted(-5, -5, 5, 5), kDiameter / 2.0 + 5, QColor(255, 255, 255));
}

}  // namespace korvane
