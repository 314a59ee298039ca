/*
 * Draws one list row into the rectangle it is handed and keeps no state between calls. The card
 * and its border go down first, then the thumbnail, the text lines and last the menu button, so
 * later steps paint over earlier ones. The thumbnail and button rectangles follow from the row
 * rectangle alone, and the text column gets the width left between them.
 */
#include "shared/widgets/media_list_item.h"

#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/media_row_paint.h"

#include <QPainter>

namespace korvane {

namespace {

constexpr int kPad = 10;
constexpr int kMenuSide = 40;

QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace

QRect MediaListItem::thumbnailRect(const QRect& rect) {
  const int height = rect.height() - 2 * kPad;
  // Multiplying before dividing matters, as 3 / 2 alone truncates to 1: a row 130 high gives a
  // thumbnail 110 high and 165 wide.
  return {rect.left() + kPad, rect.top() + kPad, height * 3 / 2, height};
}

QRect MediaListItem::menuButtonRect(const QRect& rect) {
  // QRect::right() is left + width - 1, hence the + 1: in a row 400 wide at x 0 the button covers
  // 350 to 389, leaving 10 pixels free.
  return {rect.right() - kPad - kMenuSide + 1, rect.center().y() - kMenuSide / 2, kMenuSide, kMenuSide};
}

void MediaListItem::paint(QPainter& painter, const QRect& rect, const MediaRowLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Selection wins over the highlight for the tint; both draw the accent border.
  QColor fill(255, 255, 255, 14);
  QColor border(255, 255, 255, 26);
  qreal borderWidth = 1;
  if (look.selected) {
    fill = withAlpha(look.accent, 64);
    border = look.accent;
    borderWidth = 1.5;
  } else if (look.highlighted) {
    fill = withAlpha(look.accent, 26);
    border = look.accent;
    borderWidth = 1.5;
  }
  painter.setPen(QPen(border, borderWidth));
  painter.setBrush(fill);
  // The stroke is centred on the path, so an inset of half the widest border keeps it inside the
  // row.
  painter.drawRoundedRect(QRectF(rect).adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);
  if (look.focused) {
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect).adjusted(3, 3, -3, -3), 12, 12);
  }
  painter.restore();

  _buildThumbnail(painter, thumbnailRect(rect), look);

  const QRect thumb = thumbnailRect(rect);
  // In a row 400 wide at x 0 the text column starts at 188 and is 158 wide with the button, 201
  // without it.
  const int right = look.menuButton ? menuButtonRect(rect).left() - 4 : rect.right() - kPad;
  const QRect column(thumb.right() + 14, rect.top() + kPad, right - thumb.right() - 14,
                     rect.height() - 2 * kPad);
  const QRect titleLine(column.left(), column.top() + 4, column.width(), 24);
  // The title keeps the accent of a highlighted row even when selection has won the tint.
  media_paint::elidedText(painter, titleLine, look.title, media_paint::font(16, true),
                          look.highlighted ? look.accent : QColor(Qt::white));
  _buildSubtitle(painter, column, titleLine.bottom() + 4, look);

  if (look.menuButton) {
    IconGlyph::paintGlyph(painter, menuButtonRect(rect), media_glyphs::kMoreVert, QColor(255, 255, 255, 200),
                          24);
  }
}

void MediaListItem::_buildThumbnail(QPainter& painter, const QRect& rect, const MediaRowLook& look) {
  media_paint::picture(painter, rect, look.thumbnail, 10);
  if (look.watchedBadge)
    media_paint::badge(painter, rect.topLeft() + QPoint(6, 6), *look.watchedBadge, look.accent);
  // Drawn after the badge, so the dark veil dims the badge along with the picture.
  if (look.selected) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 150));
    painter.drawRoundedRect(rect, 10, 10);
    painter.restore();
    IconGlyph::paintGlyph(painter, rect, media_glyphs::kCheckCircle, look.accent, 40);
  }
}

void MediaListItem::_buildSubtitle(QPainter& painter, const QRect& column, int top,
                                   const MediaRowLook& look) {
  const QColor dim(255, 255, 255, 170);
  int y = top;
  // In a row at y 0 top is 41: the extra line pushes the length line to 63 and the path to 85;
  // without it they move up to 41 and 63.
  if (look.extraLine) {
    media_paint::elidedText(painter, QRect(column.left(), y, column.width(), 20), *look.extraLine,
                            media_paint::font(13), dim);
    y += 22;
  }
  const QRect line(column.left(), y, column.width(), 20);
  IconGlyph::paintGlyph(painter, QRect(line.left(), line.top() + 2, 16, 16), media_glyphs::kSchedule,
                        look.accent, 15);
  QString text = look.lengthText;
  if (look.info)
    text += QStringLiteral("  ") + (*look.info)[0] + QStringLiteral("▷") + (*look.info)[1] + u'x' +
            (*look.info)[2];
  media_paint::elidedText(painter, line.adjusted(22, 0, 0, 0), text, media_paint::font(13), dim);
  y += 22;
  media_paint::elidedText(painter, QRect(column.left(), y, column.width(), 18), look.pathText,
                          media_paint::font(11), QColor(160, 166, 176));
}

}  // namespace korvane
