/*
 * Paints a pill-shaped button by hand and measures it with the same font and spacing constants, so
 * sizeHint and paintEvent have to change together, while a click runs the callback given to the
 * constructor.
 */
#include "shared/widgets/accent_text_button.h"

#include "shared/widgets/icon_glyph.h"

#include <QFontMetrics>
#include <QPainter>

namespace korvane {

namespace {

constexpr int kIconSize = 18;
constexpr int kGap = 8;
constexpr int kPadX = 16;
constexpr int kHeight = 40;

QFont labelFont(const QFont& base) {
  QFont font = base;
  font.setPixelSize(14);
  font.setWeight(QFont::DemiBold);
  return font;
}

}  // namespace

AccentTextButton::AccentTextButton(char16_t glyph, const QString& label, const QColor& colour,
                                   std::function<void()> onPressed, QWidget* parent)
    : Pressable(parent), m_glyph(glyph), m_colour(colour), m_onPressed(std::move(onPressed)) {
  setText(label);
  setAccessibleName(label);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // An empty callback starts the button disabled. The handler still tests it, because a later
  // setEnabled(true) would let a click call an empty std::function, which throws.
  setEnabled(bool(m_onPressed));
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_onPressed) m_onPressed();
  });
}

QSize AccentTextButton::sizeHint() const {
  const int text = QFontMetrics(labelFont(font())).horizontalAdvance(this->text());
  // The gap counts only with a glyph: a 60 px label takes 32 + 60 = 92, or 118 with an icon.
  const int icon = m_glyph ? kIconSize + kGap : 0;
  return {kPadX * 2 + icon + text, kHeight};
}

void AccentTextButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the 1 px outline sharp and inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = box.height() / 2;
  QColor tint = m_colour;
  tint.setAlphaF(isDown() ? 0.24 : isHovered() ? 0.16 : 0.08);
  QColor edge = m_colour;
  edge.setAlphaF(0.35);
  painter.setPen(QPen(edge, 1));
  painter.setBrush(tint);
  painter.drawRoundedRect(box, radius, radius);

  QColor ink = m_colour;
  if (!isEnabled()) ink.setAlphaF(0.4);
  int x = kPadX;
  if (m_glyph) {
    IconGlyph::paintGlyph(painter, QRectF(x, (height() - kIconSize) / 2.0, kIconSize, kIconSize), m_glyph,
                          ink, kIconSize);
    x += kIconSize + kGap;
  }
  painter.setFont(labelFont(font()));
  painter.setPen(ink);
  // The 2 px of slack let the label reach slightly into the right padding before it is clipped.
  painter.drawText(QRect(x, 0, width() - x - kPadX + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  paintFocusRing(painter, rect(), radius, ink.lighter(130));
}

}  // namespace korvane
