#include "shared/widgets/hud/particle_sprite.h"

#include "shared/widgets/hud/image_bands.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace korvane {

ParticleSprite ParticleSprite::render(const QRectF& box, qreal ratio,
                                      const std::function<void(QPainter&)>& draw) {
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
  // Dozens of sprites per frame: the painter's state is set and put back by hand, which is far cheaper
  // than save() and restore() (those also restore the clip).
  const QTransform base = painter.worldTransform();
  const qreal baseOpacity = painter.opacity();
  const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
  QTransform place = QTransform::fromTranslate(anchor.x(), anchor.y());
  if (rotation != 0) place.rotate(rotation * 180.0 / std::numbers::pi);
  painter.setWorldTransform(place * base);
  painter.setOpacity(baseOpacity * opacity);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The image's own edge is transparent: an antialiased edge of the turned image would only cost time.
  painter.setRenderHint(QPainter::Antialiasing, false);
  drawImageInBands(painter, offset, image);
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  painter.setOpacity(baseOpacity);
  painter.setWorldTransform(base);
}

}  // namespace korvane
