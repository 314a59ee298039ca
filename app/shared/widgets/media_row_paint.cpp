/*
 * Drawing helpers that work on the caller's painter. The badge and the picture save and restore
 * its state, while the plain text helper leaves its font and pen set, so a caller has to set its
 * own before drawing more text.
 */
#include "shared/widgets/media_row_paint.h"

#include "shared/widgets/asset_picture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace korvane::media_paint {

QFont font(int pixelSize, bool bold) {
  QFont f;
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

int elidedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& f,
               const QColor& colour, Qt::Alignment align) {
  const QFontMetrics metrics(f);
  const QString shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
  painter.setFont(f);
  painter.setPen(colour);
  painter.drawText(rect, int(align) | Qt::TextSingleLine, shown);
  return metrics.horizontalAdvance(shown);
}

void badge(QPainter& painter, const QPoint& anchor, const QString& text, const QColor& colour,
           bool alignRight, bool alignBottom) {
  const QFont f = font(11, true);
  const QFontMetrics metrics(f);
  // The width stops at 160: text 200 wide would need 216, so it is elided to the 148 left inside
  // the 6-pixel insets.
  const QSize size(std::min(metrics.horizontalAdvance(text) + 16, 160), metrics.height() + 4);
  QRect box(anchor, size);
  if (alignRight) box.moveRight(anchor.x());
  if (alignBottom) box.moveBottom(anchor.y());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 190));
  painter.drawRoundedRect(box, 6, 6);
  elidedText(painter, box.adjusted(6, 0, -6, 0), text, f, colour, Qt::AlignCenter);
  painter.restore();
}

void picture(QPainter& painter, const QRect& rect, const QImage& image, qreal radius, bool roundBottom) {
  const QImage& source = image.isNull() ? assetPicture(QStringLiteral("korvane")) : image;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath clip;
  // With the default odd-even rule the overlap of the two shapes below would become a hole;
  // winding fill joins them, which squares the bottom corners.
  clip.setFillRule(Qt::WindingFill);
  clip.addRoundedRect(rect, radius, radius);
  if (!roundBottom) clip.addRect(QRect(rect.left(), rect.center().y(), rect.width(), rect.height() / 2 + 1));
  painter.setClipPath(clip.simplified());
  // This fill stays visible where the cover is transparent, or everywhere when it is null.
  painter.fillRect(rect, QColor(20, 26, 34));
  const QPixmap cover = coverPixmap(source, rect.size());
  if (!cover.isNull()) painter.drawPixmap(rect.topLeft(), cover);
  painter.restore();
}

}  // namespace korvane::media_paint
