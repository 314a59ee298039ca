#include "shared/widgets/hud/image_bands.h"

#include <QPainter>

#include <algorithm>

namespace korvane {

namespace {

void drawBands(QPainter& painter, const QPointF& topLeft, const QImage& image, const QRect& part) {
  const qreal ratio = image.devicePixelRatio();
  for (int top = part.top(); top <= part.bottom(); top += kBandLines) {
    const QRectF source(part.left(), top, part.width(), std::min(kBandLines, part.bottom() + 1 - top));
    const QRectF target(topLeft + source.topLeft() / ratio, source.size() / ratio);
    painter.drawImage(target, image, source);
  }
}

}  // namespace

void drawImageInBands(QPainter& painter, const QPointF& topLeft, const QImage& image,
                      const QRegion& visible) {
  if (visible.isEmpty()) {
    drawBands(painter, topLeft, image, image.rect());
    return;
  }
  // Part by part of the visible region: a band of one rectangle is one span per line, where a band across
  // a scattered region would gather several per line.
  const qreal ratio = image.devicePixelRatio();
  const QRect area(topLeft.toPoint(), (QSizeF(image.size()) / ratio).toSize());
  for (const QRect& part : visible& area) {
    const QRect pixels((part.topLeft() - area.topLeft()) * ratio, part.size() * ratio);
    drawBands(painter, topLeft, image, pixels.intersected(image.rect()));
  }
}

}  // namespace korvane
