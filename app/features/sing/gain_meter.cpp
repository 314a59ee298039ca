/*
 * Paints the microphone gain as a row of segments. A change of percentage updates the accessible
 * description and asks for a repaint, and both the text and the colours rest on litSegments.
 */
#include "features/sing/gain_meter.h"

#include <QPainter>

namespace korvane {

namespace {
const QColor kCyan(0x00, 0xe5, 0xff);
const QColor kOrange(0xff, 0x91, 0x00);
}  // namespace

GainMeter::GainMeter(QWidget* parent) : QWidget(parent) {
  setFixedSize(sizeHint());
  setAccessibleName(QStringLiteral("Microphone gain meter"));
}

void GainMeter::setPercent(int percent) {
  if (percent == m_percent) return;
  m_percent = percent;
  setAccessibleDescription(QStringLiteral("%1 of %2 segments lit").arg(litSegments()).arg(kSegments));
  update();
}

// Integer division drops the remainder, so 79 lights 7 segments; 120 is held at 10.
int GainMeter::litSegments() const { return std::clamp(m_percent / 10, 0, kSegments); }

QColor GainMeter::segmentColour(int i) const {
  if (i > litSegments()) return QColor(255, 255, 255, 26);
  return i <= 7 ? kCyan : kOrange;
}

void GainMeter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const qreal gap = 3;
  // At 150 wide, (150 - 27) / 10 gives segments of 12.3.
  const qreal w = (width() - gap * (kSegments - 1)) / kSegments;
  for (int i = 1; i <= kSegments; ++i) {
    painter.setBrush(segmentColour(i));
    painter.drawRoundedRect(QRectF((i - 1) * (w + gap), 0, w, height()), 2, 2);
  }
}

}  // namespace korvane
