/*
 * Loads asset pictures by stem and keeps them in a process-wide hash, and scales images to cover a
 * box through the shared QPixmapCache.
 */
#include "shared/widgets/asset_picture.h"

#include <engine/channels.h>

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace korvane {

const QImage& assetPicture(const QString& stem) {
  static QHash<QString, QImage> loaded;
  auto it = loaded.find(stem);
  if (it != loaded.end()) return *it;
  QImage image(QDir(engine::assetsPath()).filePath(QStringLiteral("images/%1.png").arg(stem)));
  if (image.isNull()) {
    QSvgRenderer svg(QStringLiteral(":/images/%1.svg").arg(stem));
    if (svg.isValid()) {
      // Fits the longer side to 512 pixels: a 100x50 default size becomes 512x256.
      const QSize size = svg.defaultSize().scaled(512, 512, Qt::KeepAspectRatio);
      image = QImage(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      svg.render(&painter);
    }
  }
  // A stem found in neither place is stored as a null image, so later calls don't search again.
  return *loaded.insert(stem, image);
}

QPixmap coverPixmap(const QImage& image, const QSize& size) {
  if (image.isNull() || size.isEmpty()) return {};
  const QString key =
      QStringLiteral("cover|%1|%2x%3").arg(image.cacheKey()).arg(size.width()).arg(size.height());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  const QImage scaled = image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  // Centres the crop: a 400x200 image covering 100x100 is scaled to 200x100 and cut from x = 50.
  const QRect crop((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(),
                   size.height());
  pixmap = QPixmap::fromImage(scaled.copy(crop));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace korvane
