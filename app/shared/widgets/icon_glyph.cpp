/*
 * Draws one icon character centred in a rectangle, either in its own square widget or, through the
 * static routine, on a painter that another widget has already opened.
 */
#include "shared/widgets/icon_glyph.h"

#include "core/helpers/icons.h"

#include <QPainter>

#include <cmath>

namespace korvane {

IconGlyph::IconGlyph(char16_t glyph, const QColor& colour, qreal size, QWidget* parent)
    : QWidget(parent), m_glyph(glyph), m_colour(colour), m_size(size) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(sizeHint());
}

void IconGlyph::setGlyph(char16_t glyph) {
  m_glyph = glyph;
  update();
}

void IconGlyph::setColour(const QColor& colour) {
  m_colour = colour;
  update();
}

QSize IconGlyph::sizeHint() const {
  // Rounded up so that the box is not smaller than a fractional size: 20.4 gives a side of 21,
  // while the font size is rounded to 20.
  const int side = int(std::ceil(m_size));
  return {side, side};
}

void IconGlyph::paintGlyph(QPainter& painter, const QRectF& rect, char16_t glyph, const QColor& colour,
                           qreal size) {
  // The caller may go on drawing, so its font, pen and hints are restored at the end.
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(icons::font(std::max(1, int(std::lround(size)))));
  painter.setPen(colour);
  painter.drawText(rect, Qt::AlignCenter, icons::text(glyph));
  painter.restore();
}

void IconGlyph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintGlyph(painter, rect(), m_glyph, m_colour, m_size);
}

}  // namespace korvane
