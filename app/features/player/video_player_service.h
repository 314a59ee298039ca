#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace korvane {

// Asks the player's web port for a playable address of one of its files ("/play_video").
class VideoPlayerService final {
 public:
  // done gets the address, or an empty one and the failure text ("Exception: ..." for the remote's own
  // failures, the transport's text otherwise). The request gives up after the play-video time-out. done
  // is never called once context is gone.
  static void fetchVideoUrl(const QUrl& baseUrl, const QString& filePath, const QString& password,
                            const QObject* context,
                            std::function<void(const QString& url, const QString& error)> done);
};

}  // namespace korvane
