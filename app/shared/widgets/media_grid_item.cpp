/*
 * Paints one media card from a MediaRowLook, back to front: glow and fill, picture and badges,
 * shaded lower part with its text lines, then border and focus ring. It keeps no state, so the
 * same rect and look give the same geometry each time. thumbnailRect and menuButtonRect derive
 * their places from the card's rect alone, which lets a view size pictures and test clicks without
 * painting.
 */
#include "shared/widgets/media_grid_item.h"

#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/media_row_paint.h"

#include <QPainter>
#include <QPainterPath>

#include <vector>

namespace korvane {

// QRect::right() is the last pixel inside, so a 40 wide button starting at right - 43 leaves 4
// pixels free at the right, as at the top.
QRect MediaGridItem::menuButtonRect(const QRect& rect) { return {rect.right() - 43, rect.top() + 4, 40, 40}; }

// A 240 x 300 card gives an inner rect of 238 x 298 and a picture 298 * 3 / 5 = 178 high. paint()
// takes its picture rect from here, so the two agree.
QRect MediaGridItem::thumbnailRect(const QRect& rect) {
  const QRect inner = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5).toAlignedRect();
  return {inner.left(), inner.top(), inner.width(), inner.height() * 3 / 5};
}

void MediaGridItem::paint(QPainter& painter, const QRect& rect, const MediaRowLook& look) {
  const qreal radius = 16;
  const QRectF card = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (look.highlighted) {
    // The glow: a few widening rims of the accent, fading out.
    for (int i = 3; i >= 1; --i) {
      QColor glow = look.accent;
      // The alphas are 9, 14 and 28 for pens 8, 6 and 4 wide. The rims share one path and overlap,
      // so the glow is strongest at the edge.
      glow.setAlpha(28 / i);
      painter.setPen(QPen(glow, 2.0 * i + 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(card, radius, radius);
    }
  }
  QColor fill(255, 255, 255, 12);
  if (look.highlighted) {
    fill = look.accent;
    fill.setAlpha(40);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(card, radius, radius);
  painter.restore();

  const QRect inner = card.toAlignedRect();
  const QRect thumb = thumbnailRect(rect);
  media_paint::picture(painter, thumb, look.thumbnail, radius, false);
  media_paint::badge(painter, QPoint(thumb.right() - 6, thumb.bottom() - 6), look.lengthText, Qt::white, true,
                     true);
  if (look.watchedBadge)
    media_paint::badge(painter, inner.topLeft() + QPoint(8, 8), *look.watchedBadge, look.accent);

  // The lower part takes exactly the rows the picture leaves: with 298 inner rows and 178 for the
  // picture it is 120 high.
  const QRect lower(inner.left(), thumb.bottom() + 1, inner.width(), inner.bottom() - thumb.bottom());
  if (!look.highlighted) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shade;
    // With the winding rule the rounded rect and the plain one over its upper half join into one
    // shape: square corners where it meets the picture, round ones at the card's bottom.
    shade.setFillRule(Qt::WindingFill);
    shade.addRoundedRect(lower, radius, radius);
    shade.addRect(QRect(lower.left(), lower.top(), lower.width(), lower.height() / 2));
    painter.fillPath(shade.simplified(), QColor(0, 0, 0, 90));
    painter.restore();
  }

  // The lower part's lines, spread evenly.
  struct Line {
    char16_t icon;
    QString text;
    int kind;  // 0 title, 1 extra, 2 info
  };
  std::vector<Line> lines{{0, look.title, 0}};
  if (look.extraLine) lines.push_back({0, *look.extraLine, 1});
  if (look.info)
    lines.push_back({media_glyphs::kMovie,
                     (*look.info)[0] + QStringLiteral(" • ") + (*look.info)[1] + u'x' + (*look.info)[2], 2});
  lines.push_back({media_glyphs::kFile, look.pathText, 2});
  const int slot = lower.height() / int(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const QRect line(lower.left() + 10, lower.top() + int(i) * slot, lower.width() - 20, slot);
    const Line& l = lines[i];
    if (l.kind == 0) {
      media_paint::elidedText(painter, line, l.text, media_paint::font(14, true),
                              look.highlighted ? look.accent : QColor(Qt::white));
    } else if (l.kind == 1) {
      media_paint::elidedText(painter, line, l.text, media_paint::font(12), QColor(255, 255, 255, 170));
    } else {
      _buildInfoRow(painter, line, l.icon, l.text, look.highlighted, look.accent);
    }
  }

  // A selected card has the thicker accent border only; a highlighted one has it too.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  if (look.selected || look.highlighted) {
    painter.setPen(QPen(look.accent, 3));
  } else {
    painter.setPen(QPen(QColor(255, 255, 255, 26), 1));
  }
  // The border comes late so that the picture and the shade do not cover its inner half.
  painter.drawRoundedRect(card, radius, radius);
  if (look.focused) {
    painter.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
    painter.drawRoundedRect(card.adjusted(4, 4, -4, -4), radius - 3, radius - 3);
  }
  painter.restore();
}

void MediaGridItem::_buildInfoRow(QPainter& painter, const QRect& line, char16_t icon, const QString& text,
                                  bool highlighted, const QColor& accent) {
  const QColor colour = highlighted ? accent : QColor(255, 255, 255, 160);
  // The 14 pixel icon box is centred on the line, and the text starts at 18, 4 pixels after it.
  IconGlyph::paintGlyph(painter, QRect(line.left(), line.center().y() - 7, 14, 14), icon, colour, 13);
  media_paint::elidedText(painter, line.adjusted(18, 0, 0, 0), text, media_paint::font(11), colour);
}

}  // namespace korvane
