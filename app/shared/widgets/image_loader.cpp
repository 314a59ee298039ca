/*
 * Fetches pictures over HTTP and hands each to a callback, trying decoded images in memory first,
 * then the network manager with its disk cache. The callback never runs inside load() itself:
 * early answers are queued on the context object, and the others come when the reply finishes.
 */
#include "shared/widgets/image_loader.h"

#include "core/helpers/timings.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>

namespace korvane {

ImageLoader& ImageLoader::instance() {
  static ImageLoader* loader = new ImageLoader;
  return *loader;
}

ImageLoader::ImageLoader() {
  m_network = new QNetworkAccessManager(this);
  auto* disk = new QNetworkDiskCache(this);
  disk->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                          QStringLiteral("/images"));
  disk->setMaximumCacheSize(20 * 1024 * 1024);
  m_network->setCache(disk);
}

void ImageLoader::load(const QUrl& url, QSize size, const QObject* context,
                       std::function<void(const QImage&)> done) {
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      size.isEmpty()) {
    QMetaObject::invokeMethod(
        const_cast<QObject*>(context), [done] { done(QImage()); }, Qt::QueuedConnection);
    return;
  }
  // The size is part of the key because images are stored already scaled, so one address asked for
  // at two sizes takes two entries.
  const QString key = url.toString() + QStringLiteral("|%1x%2").arg(size.width()).arg(size.height());
  if (QImage* hit = m_memory.object(key)) {
    // Copied because the cache may drop its entry before the queued call runs; the pixels are
    // shared, not duplicated.
    const QImage copy = *hit;
    QMetaObject::invokeMethod(
        const_cast<QObject*>(context), [done, copy] { done(copy); }, Qt::QueuedConnection);
    return;
  }
  QNetworkRequest request(url);
  request.setTransferTimeout(Timings::current().imageLoadTimeoutMs);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = m_network->get(request);
  reply->setReadBufferSize(0);
  QPointer<const QObject> guard(context);
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
    // Aborting also ends in finished, with an error set, so the callback still gets its null
    // image.
    if (received > kMaxBytes || total > kMaxBytes) reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, key, size, guard, done] {
    reply->deleteLater();
    QImage image;
    if (reply->error() == QNetworkReply::NoError) {
      const QByteArray bytes = reply->readAll();
      if (bytes.size() <= kMaxBytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize natural = reader.size();
        // Keeps the proportions: a 400 by 200 picture asked for at 100 by 100 is decoded to 100 by
        // 50.
        if (natural.isValid()) reader.setScaledSize(natural.scaled(size, Qt::KeepAspectRatio));
        image = reader.read();
      }
    }
    // Failures are not stored, so the next request for the address tries again. Each entry has the
    // default cost of 1, so the limit of 200 counts pictures, not bytes.
    if (!image.isNull()) m_memory.insert(key, new QImage(image));
    if (guard) done(image);
  });
}

}  // namespace korvane
