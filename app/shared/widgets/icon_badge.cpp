/*
 * Draws a filled disc, a thin rim and a centred glyph at every repaint, from values set once at
 * construction; mouse events pass through to whatever lies beneath.
 */
#include "shared/widgets/icon_badge.h"

#include "shared/widgets/icon_glyph.h"

#include <QPainter>

namespace korvane {

IconBadge::IconBadge(char16_t glyph, const QColor& iconColour, const QColor& badgeColour, int diameter,
                     QWidget* parent)
    : QWidget(parent),
      m_glyph(glyph),
      m_iconColour(iconColour),
      m_badgeColour(badgeColour),
      m_diameter(diameter) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFixedSize(diameter, diameter);
}

void IconBadge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_badgeColour);
  painter.drawEllipse(circle);
  // A faint rim in the icon's colour lifts the badge off dark glass.
  QColor rim = m_iconColour;
  rim.setAlphaF(0.25);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(Qt::NoBrush);
  // The one pixel pen straddles this outline, so the further half pixel inset puts the rim's outer
  // edge on the disc's edge: at diameter 40 both end at 39.5.
  painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
  IconGlyph::paintGlyph(painter, rect(), m_glyph, m_iconColour, m_diameter * 0.55);
}

}  // namespace korvane
