/*
 * Draws a fixed-size icon button whose look follows its glyph, colour and interaction state.
 * Painting goes through a copy looked up by a key of that state, and drawButton does the actual
 * drawing.
 */
#include "shared/widgets/header_action_button.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"

#include <QPaintEvent>
#include <QPainter>

namespace korvane {

HeaderActionButton::HeaderActionButton(char16_t glyph, const QColor& colour, const QString& label,
                                       QWidget* parent)
    : Pressable(parent), m_glyph(glyph), m_colour(colour) {
  setLabel(label);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

void HeaderActionButton::setGlyph(char16_t glyph) {
  m_glyph = glyph;
  update();
}

void HeaderActionButton::setColour(const QColor& colour) {
  if (colour == m_colour) return;
  m_colour = colour;
  update();
}

void HeaderActionButton::setLabel(const QString& label) {
  setAccessibleName(label);
  setToolTip(label);
}

void HeaderActionButton::paintEvent(QPaintEvent* event) {
  // The key has to cover whatever drawButton depends on. A new input to the drawing must be added
  // here too, or two different looks would share one key.
  const QByteArray key =
      PaintCopy::keyOf(quint16(m_glyph), m_colour.rgba(), isDown(), isHovered(), hasFocus(), isEnabled());
  m_copy.paint(this, event->region(), key, [this](QPainter& p) { drawButton(p); });
}

void HeaderActionButton::drawButton(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  QColor tint = m_colour;
  // Pressed is tested before hovered, so a button that is both gets 0.30 and not 0.22.
  tint.setAlphaF(isDown() ? 0.30 : isHovered() ? 0.22 : 0.13);
  QColor edge = m_colour;
  edge.setAlphaF(0.35);
  p.setPen(QPen(edge, 1));
  p.setBrush(tint);
  p.drawRoundedRect(box, theme::kRadiusHeaderButton, theme::kRadiusHeaderButton);
  p.setFont(icons::font(22));
  p.setPen(m_colour);
  p.drawText(box, Qt::AlignCenter, icons::text(m_glyph));
  paintFocusRing(p, box, theme::kRadiusHeaderButton, m_colour);
}

}  // namespace korvane
