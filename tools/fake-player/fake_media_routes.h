#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QHttpServerRequest;
class QHttpServerResponder;
class QHttpServerResponse;

// The fake player's media side: "/media/<name>" serves a given file with byte ranges, every TV channel
// playlist ("/tv/....m3u8", and "/media/<name>.m3u8" for a name with no file given) is real HLS made by
// ffmpeg, other "/tv/..." addresses stream the channel file, "/embed/<id>" is a small page whose title
// changes after a second, "/play_video" can be told to fail in the ways a real player does (or never to
// answer) and "/video_page" can be told to redirect.
class FakeMediaRoutes final {
 public:
  enum class PlayVideo {
    Normal,            // the player's own answer: success with an address of /media/<file name>
    Status500,         // 500 with an error body
    ErrorWithMessage,  // 200, "status" "error" with a "message"
    ErrorNoMessage,    // 200, "status" "error" without a "message"
    RefusedScheme,     // 200, success with a file:// address
    NotJson,           // 200 with an HTML body
    Never,             // the request is held unanswered
  };

  FakeMediaRoutes();
  ~FakeMediaRoutes();

  void setMediaFile(const QString& name, const QString& path);
  void setChannelMedia(const QString& name) { m_channelMedia = name; }
  void setPlayVideo(PlayVideo mode) { m_playVideo = mode; }
  [[nodiscard]] PlayVideo playVideo() const { return m_playVideo; }
  [[nodiscard]] int heldRequests() const { return int(m_held.size()); }
  // The playlists' segments as file:// addresses of the segment files themselves, as a hostile
  // player could send them.
  void setHlsLocalSegments(bool on) { m_hlsLocalSegments = on; }
  // "/video_page" answers 302 to this address (empty: the page itself).
  void setVideoPageRedirect(const QUrl& target) { m_videoPageRedirect = target; }

  // The folder of the HLS stream (index.m3u8 and one-second segments, 20 s of test picture and tone),
  // made by ffmpeg on first use and kept for the rest of the process; empty when ffmpeg failed.
  static QString hlsFolder();

  // The answer for a request of these routes; nothing when the request is not theirs. A request to
  // hold is kept (hold() takes its responder) and *hold is set.
  std::optional<QHttpServerResponse> answer(const QHttpServerRequest& request, bool* hold) const;
  void hold(QHttpServerResponder&& responder);

 private:
  [[nodiscard]] QHttpServerResponse serveFile(const QString& name, const QHttpServerRequest& request) const;
  [[nodiscard]] QHttpServerResponse hlsPlaylist() const;

  QHash<QString, QString> m_files;
  QString m_channelMedia;
  PlayVideo m_playVideo = PlayVideo::Normal;
  bool m_hlsLocalSegments = false;
  QUrl m_videoPageRedirect;
  std::vector<std::unique_ptr<QHttpServerResponder>> m_held;
};
