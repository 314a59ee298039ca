/*
 * Paints one emoji on a rounded square whose fill shows the state, with the focus ring drawn last,
 * on top of the rest.
 */
#include "features/emoji/emoji_card.h"

#include <QPainter>

namespace korvane {

EmojiCard::EmojiCard(const QString& emoji, const QColor& tint, QWidget* parent)
    : Pressable(parent), m_emoji(emoji), m_tint(tint) {
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(emoji);
}

void EmojiCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // One pixel in on each side, so the rim and its smoothed edge are not cut off by the widget's
  // bounds.
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  QColor fill = m_tint;
  // Pressed wins over hovered: 28%, 20% or 12% of the tint.
  fill.setAlphaF(isDown() ? 0.28 : isHovered() ? 0.2 : 0.12);
  QColor rim = m_tint;
  rim.setAlphaF(0.35);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, 14, 14);
  QFont f = font();
  // The colour emoji font first: other fonts hold plain outlines of some of these.
  f.setFamilies({QStringLiteral("Noto Color Emoji"), f.family()});
  f.setPixelSize(28);
  painter.setFont(f);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, m_emoji);
  paintFocusRing(painter, box, 14, QColor(255, 255, 255));
}

}  // namespace korvane
