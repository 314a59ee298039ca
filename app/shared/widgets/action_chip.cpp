/*
 * Paints a pill whose colours and glyph are picked at each repaint from the checked state, while
 * room for a glyph is reserved as soon as a selected look exists, so checking the chip does not
 * change its size.
 */
#include "shared/widgets/action_chip.h"

#include "core/helpers/icons.h"

#include <QFontMetrics>
#include <QPainter>

namespace korvane {

namespace {
constexpr char16_t kCheck = 0xe5ca;
constexpr int kHeight = 36;
constexpr int kPadding = 14;
constexpr int kGlyphSize = 18;
constexpr int kGlyphGap = 6;
}  // namespace

ActionChip::ActionChip(const QString& text, char16_t glyph, const Look& look, QWidget* parent)
    : Pressable(parent), m_glyph(glyph), m_look(look) {
  setText(text);
  setAccessibleName(text);
  QFont f = font();
  f.setPixelSize(13);
  f.setBold(true);
  setFont(f);
}

void ActionChip::setSelectedLook(const Look& look) {
  m_selected = look;
  setCheckable(true);
  update();
}

char16_t ActionChip::shownGlyph() const { return m_selected && isChecked() ? kCheck : m_glyph; }

QSize ActionChip::sizeHint() const {
  const QFontMetrics metrics(font());
  // A 50 px text with a selected look takes 50 + 28 + 24 = 102, checked or not.
  const bool glyph = m_glyph || m_selected;
  return {metrics.horizontalAdvance(text()) + 2 * kPadding + (glyph ? kGlyphSize + kGlyphGap : 0), kHeight};
}

void ActionChip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The test of m_selected guards the dereference of the optional.
  const Look& look = m_selected && isChecked() ? *m_selected : m_look;
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QColor fill = look.fill;
  // Capped because setAlpha takes 0 to 255: an alpha of 240 becomes 255, not 270.
  if (isHovered() || isDown()) fill.setAlpha(std::min(255, fill.alpha() + 30));
  p.setPen(QPen(look.border, 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
  int x = kPadding;
  const char16_t glyph = shownGlyph();
  if (glyph) {
    p.setFont(icons::font(kGlyphSize));
    p.setPen(look.ink);
    p.drawText(QRect(x, 0, kGlyphSize, height()), Qt::AlignCenter, icons::text(glyph));
    x += kGlyphSize + kGlyphGap;
  } else {
    // Room is kept for the check mark; without it the text sits in the middle.
    x = (width() - QFontMetrics(font()).horizontalAdvance(text())) / 2;
  }
  // The glyph branch left the icon font on the painter, so the text font is set again.
  p.setFont(font());
  p.setPen(look.ink);
  p.drawText(QRect(x, 0, width() - x - kPadding + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  paintFocusRing(p, box, box.height() / 2, look.ink);
}

}  // namespace korvane
