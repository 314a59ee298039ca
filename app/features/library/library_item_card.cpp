/*
 * Draws one tappable card for a library, taking the icon and the second line from the list it
 * belongs to. The row is copied in, so the card does not depend on the list that built it.
 */
#include "features/library/library_item_card.h"

#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/media_row_paint.h"

#include <QPainter>

namespace korvane {

LibraryItemCard::LibraryItemCard(const LibraryRow& row, bool videoList, const QColor& accent, QWidget* parent)
    : Pressable(parent), m_row(row), m_video(videoList), m_accent(accent) {
  setObjectName(QStringLiteral("libraryCard"));
  setAccessibleName(row.name);
  setAccessibleDescription(subtitle());
  setFixedHeight(76);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString LibraryItemCard::subtitle() const {
  return m_video ? QStringLiteral("Movies • Series • TV Shows") : QStringLiteral("Albums • Artists • Songs");
}

void LibraryItemCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // The fill is white at a low alpha that rises from rest (14) to hover (24); a pressed card takes
  // the accent colour instead, so the 34 is replaced just below.
  QColor fill(255, 255, 255, isDown() ? 34 : isHovered() ? 24 : 14);
  if (isDown()) {
    fill = m_accent;
    fill.setAlpha(60);
  }
  p.setPen(QPen(QColor(255, 255, 255, 30), 1));
  p.setBrush(fill);
  p.drawRoundedRect(card, 16, 16);
  const QRectF badge(16, (height() - 44) / 2.0, 44, 44);
  p.setPen(Qt::NoPen);
  p.setBrush(m_accent);
  p.drawEllipse(badge);
  IconGlyph::paintGlyph(p, badge, m_video ? media_glyphs::kMovie : media_glyphs::kLibraryMusic,
                        QColor(10, 12, 16), 24);
  // The badge ends at 16 + 44 = 60, so the text starts at 76. On a card 400 wide it gets 400 - 76
  // - 48 = 276, ending 8 before the arrow's box at 360.
  const int textLeft = int(badge.right()) + 16;
  const int textWidth = width() - textLeft - 48;
  media_paint::elidedText(p, QRect(textLeft, 14, textWidth, 26), m_row.name, media_paint::font(16, true),
                          Qt::white);
  media_paint::elidedText(p, QRect(textLeft, 40, textWidth, 20), subtitle(), media_paint::font(12),
                          QColor(255, 255, 255, 150));
  IconGlyph::paintGlyph(p, QRectF(width() - 40, 0, 24, height()), media_glyphs::kArrowForwardIos,
                        QColor(255, 255, 255, 150), 16);
  paintFocusRing(p, card, 16, m_accent);
}

}  // namespace korvane
