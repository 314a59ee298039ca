#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QProcess;
class QTimer;

namespace korvane {

// Video qualities in the resolver's order.
enum class VideoQuality { Unknown, Q144, Q240, Q360, Q480, Q720, Q1080, Q1440, Q2160, Q2880, Q3072, Q4320 };

// One combined (audio and video) stream of a manifest.
struct MuxedStream {
  QString container;   // "mp4", "webm", ...
  double bitrate = 0;  // kbit/s
  VideoQuality quality = VideoQuality::Unknown;
  QString url;
};

struct StreamManifest {
  QList<MuxedStream> muxed;
};

// Resolves an online video's streams with the system's yt-dlp, run from PATH with an argument list (the
// watch address after "--", so it can never be read as an option). Its output is capped; it is killed at
// the resolve time-out or when the resolver closes.
class StreamResolver final : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kMaxOutputBytes = 16 * 1024 * 1024;
  using Done = std::function<void(std::optional<StreamManifest> manifest, const QString& error)>;

  explicit StreamResolver(QObject* parent = nullptr);
  ~StreamResolver() override;

  // Asks for the manifest of a checked video id; done runs once (never after close()).
  void getManifest(const QString& videoId, Done done);
  void close();
  [[nodiscard]] bool isRunning() const;

  // The combined streams of yt-dlp's JSON answer; nothing (with *error) for an answer that is not one.
  [[nodiscard]] static std::optional<StreamManifest> parseManifest(const QByteArray& json, QString* error);
  [[nodiscard]] static VideoQuality qualityForHeight(int height);

 private:
  void finish(std::optional<StreamManifest> manifest, const QString& error);

  QPointer<QProcess> m_process;
  QTimer* m_timeout = nullptr;
  QByteArray m_output;
  Done m_done;
  bool m_closed = false;
};

}  // namespace korvane
