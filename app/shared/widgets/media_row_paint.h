#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Small drawing steps the media row and card painters share.
namespace korvane::media_paint {

[[nodiscard]] QFont font(int pixelSize, bool bold = false);
// text on one line inside rect, cut with an ellipsis, vertically centred; returns the width drawn.
int elidedText(QPainter& painter, const QRect& rect, const QString& text, const QFont& font,
               const QColor& colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A dark rounded badge with text in colour, its top-left (or, with alignRight, top-right) corner at anchor.
void badge(QPainter& painter, const QPoint& anchor, const QString& text, const QColor& colour,
           bool alignRight = false, bool alignBottom = false);
// The thumbnail, or the placeholder picture when it is null, cropped to fill rect with rounded corners.
void picture(QPainter& painter, const QRect& rect, const class QImage& image, qreal radius,
             bool roundBottom = true);

}  // namespace korvane::media_paint
