// One video output of one player handle: mpv's software render context and a weak client through which
// the view's controls read and steer playback. Lives on the UI thread; mpv's callbacks hop onto it.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <atomic>
#include <memory>

struct MpvFunctions;
struct mpv_handle;
struct mpv_render_context;

class VideoOutputController final : public QObject {
  Q_OBJECT
 public:
  // Made for a handle of the player; returns nullptr with *error when mpv refuses.
  static VideoOutputController* create(const MpvFunctions* mpv, mpv_handle* handle, QString* error,
                                       QObject* parent = nullptr);
  ~VideoOutputController() override;

  // Renders the current frame at size (the video fitted inside it on black) into a reused image; a null
  // image when there is nothing to draw yet.
  const QImage& renderFrame(QSize size);
  // True when mpv has a frame newer than the last one rendered (reading clears it).
  [[nodiscard]] bool takeFrameUpdate();
  [[nodiscard]] bool hasVideo() const { return m_hasVideo; }
  [[nodiscard]] qint64 framesRendered() const { return m_framesRendered; }

  [[nodiscard]] double position() const { return m_position; }
  [[nodiscard]] double duration() const { return m_duration; }
  [[nodiscard]] bool isPaused() const { return m_paused; }

  void togglePause();
  void seekTo(double seconds);
  void seekBy(double seconds);
  // To the end of the medium (for a live stream: its newest part).
  void seekToEnd();

 signals:
  // mpv has a new frame to draw.
  void frameAvailable();
  // Position, duration or pause changed.
  void playbackChanged();

 private:
  VideoOutputController(const MpvFunctions* mpv, QObject* parent);
  void drainEvents();
  void command(std::initializer_list<const char*> args);

  const MpvFunctions* m_mpv = nullptr;
  mpv_handle* m_client = nullptr;  // weak: never keeps the player alive
  mpv_render_context* m_render = nullptr;
  // Shared with mpv's threads, which may call back until the context is freed.
  struct Wake;
  std::shared_ptr<Wake> m_wake;
  QImage m_frame;
  std::unique_ptr<uchar, void (*)(void*)> m_buffer{nullptr, nullptr};
  QSize m_bufferSize;
  bool m_hasVideo = false;
  qint64 m_framesRendered = 0;
  double m_position = 0;
  double m_duration = 0;
  bool m_paused = false;
};
