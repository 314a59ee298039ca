/*
 * Paints an icon button whose look follows from its colour, the filled and circular flags and the
 * press, hover, focus and enabled state. The setters store a value and ask for a repaint, and
 * paintEvent works everything out afresh from the fields.
 */
#include "shared/widgets/tool_icon_button.h"

#include "shared/widgets/icon_glyph.h"

#include <QPainter>

namespace korvane {

ToolIconButton::ToolIconButton(char16_t glyph, const QColor& colour, const QString& label,
                               std::function<void()> onPressed, QWidget* parent)
    : Pressable(parent), m_glyph(glyph), m_colour(colour) {
  setLabel(label);
  setFixedSize(sizeHint());
  // An empty function is left unconnected, because calling it on a click would throw.
  if (onPressed)
    connect(this, &QAbstractButton::clicked, this, [onPressed = std::move(onPressed)] { onPressed(); });
}

void ToolIconButton::setGlyph(char16_t glyph) {
  m_glyph = glyph;
  update();
}

void ToolIconButton::setColour(const QColor& colour) {
  m_colour = colour;
  update();
}

void ToolIconButton::setFilled(bool filled) {
  if (m_filled == filled) return;
  m_filled = filled;
  update();
}

void ToolIconButton::setCircular(bool circular) {
  m_circular = circular;
  update();
}

void ToolIconButton::setLabel(const QString& label) {
  setAccessibleName(label);
  setToolTip(label);
}

void ToolIconButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  QColor fill = m_colour;
  if (m_filled) {
    fill.setAlphaF(isDown() ? 0.8 : 1.0);
  } else {
    // The press is tested before the hover, since a pressed button is usually hovered too and
    // should show the stronger tint.
    fill.setAlphaF(isDown() ? 0.30 : isHovered() ? 0.22 : 0.12);
  }
  // A button that cannot be pressed now (it waits for something) is drawn faint.
  if (!isEnabled()) p.setOpacity(0.35);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  // At the fixed size of 40 the inset box is 38 high, so the circular radius is 19 and the rounded
  // rectangle becomes a circle.
  const qreal radius = m_circular ? box.height() / 2 : 11;
  p.drawRoundedRect(box, radius, radius);
  // The icon cannot keep m_colour while filled, as it would vanish on a box of the same colour.
  IconGlyph::paintGlyph(p, box, m_glyph, m_filled ? QColor(10, 12, 16) : m_colour, 22);
  paintFocusRing(p, box, radius, Qt::white);
}

QWidget* barDivider(Qt::Orientation orientation, QWidget* parent) {
  auto* line = new QWidget(parent);
  line->setAttribute(Qt::WA_StyledBackground);
  line->setStyleSheet(QStringLiteral("background: rgba(255,255,255,40);"));
  if (orientation == Qt::Vertical) {
    line->setFixedSize(1, 26);
  } else {
    line->setFixedSize(26, 1);
  }
  return line;
}

}  // namespace korvane
