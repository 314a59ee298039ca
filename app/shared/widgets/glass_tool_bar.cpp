/*
 * Paints a rounded panel in one of two fills.
 */
#include "shared/widgets/glass_tool_bar.h"

#include <QPainter>

namespace korvane {

GlassToolBar::GlassToolBar(QWidget* parent) : QWidget(parent) {}

void GlassToolBar::setTinted(bool tinted) {
  if (m_tinted == tinted) return;
  m_tinted = tinted;
  update();
}

void GlassToolBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.setBrush(m_tinted ? QColor(30, 80, 160, 200) : QColor(20, 26, 34, 215));
  // Half a pixel of inset puts the 1 pixel outline fully inside the widget, where its outer half
  // would otherwise be clipped.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
}

}  // namespace korvane
