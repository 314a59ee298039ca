#include "shared/widgets/hud/particle_sprite.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvane {

ParticleSprite ParticleSprite::render(const QRectF& box, qreal ratio, const std::function<void(QPainter&)>& draw) {
  // Whole pixels around the box, so that the image's edge stays clear of anything drawn.
  const QRectF area(std::floor(box.left()) - 1, std::floor(box.top()) - 1, std::ceil(box.width()) + 3,
                    std::ceil(box.height()) + 3);
  ParticleSprite sprite;
  sprite.offset = area.topLeft();
  sprite.image = QImage((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  sprite.image.setDevicePixelRatio(ratio);
  sprite.image.fill(Qt::transparent);
  QPainter painter(&sprite.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(-area.topLeft());
  draw(painter);
  return sprite;
}

void ParticleSprite::draw(QPainter& painter, const QPointF& anchor, double rotation, double opacity) const {
  if (!isValid()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image's own edge is transparent: an antialiased edge of the turned image would only cost time.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(anchor);
  if (rotation != 0) painter.rotate(rotation * 180.0 / std::numbers::pi);
  painter.setOpacity(painter.opacity() * opacity);
  // Qt's raster painter hands a fill of 96 lines or more to its worker threads and waits for them, which
  // for a small image costs more than the drawing: a taller sprite is placed in bands of fewer lines,
  // short enough to stay below that even when turned.
  constexpr int kBandLines = 48;
  const qreal ratio = image.devicePixelRatio();
  if (image.height() <= kBandLines) {
    painter.drawImage(offset, image);
  } else {
    for (int top = 0; top < image.height(); top += kBandLines) {
      const QRectF source(0, top, image.width(), std::min(kBandLines, image.height() - top));
      const QRectF target(offset.x(), offset.y() + top / ratio, source.width() / ratio, source.height() / ratio);
      painter.drawImage(target, image, source);
    }
  }
  painter.restore();
}

}  // namespace korvane
