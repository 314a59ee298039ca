#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace korvane {

// Loads small pictures (channel logos) from http or https addresses: at most 5 MB each, given up after
// the image time-out, decoded straight to the size asked for; recent results are kept in memory (least
// recently used first out) and answers on disk through the HTTP cache.
class ImageLoader final : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kMaxBytes = 5 * 1024 * 1024;

  static ImageLoader& instance();

  // done gets the picture fitted inside size, or a null image when the address is not http(s), the
  // answer fails, is too large or is no picture. It is never called once context is gone.
  void load(const QUrl& url, QSize size, const QObject* context, std::function<void(const QImage&)> done);

 private:
  ImageLoader();
  QNetworkAccessManager* m_network = nullptr;
  QCache<QString, QImage> m_memory{200};
};

}  // namespace korvane
