/*
 * Draws one icon-font glyph at a changeable opacity: setOpacity stores the value and schedules a
 * repaint, and paintEvent applies it to the painter.
 */
#include "features/sing/pulse_icon.h"

#include "core/helpers/icons.h"

#include <QPainter>

namespace korvane {

PulseIcon::PulseIcon(char16_t glyph, const QColor& colour, int pixelSize, QWidget* parent)
    : QWidget(parent), m_glyph(glyph), m_colour(colour), m_pixelSize(pixelSize) {
  setFixedSize(pixelSize + 4, pixelSize + 4);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PulseIcon::setOpacity(qreal opacity) {
  // An unchanged value schedules no repaint, so repeating the same opacity costs nothing.
  if (opacity == m_opacity) return;
  m_opacity = opacity;
  update();
}

void PulseIcon::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(m_opacity);
  painter.setFont(icons::font(m_pixelSize));
  painter.setPen(m_colour);
  painter.drawText(rect(), Qt::AlignCenter, icons::text(m_glyph));
}

}  // namespace korvane
