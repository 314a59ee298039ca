#pragma once

#include "features/player/playback_engine.h"

#include <memory>

struct mpv_handle;

namespace korvane {

struct MpvClient;

// The playback engine over libmpv: one player handle, made with the options every outside address needs
// (no scripts, no config files, no downloader, no references to local files), and its video output from
// the video-output plug-in, made before anything is loaded.
class MpvPlaybackEngine final : public PlaybackEngine {
  Q_OBJECT
 public:
  // Locates libmpv, makes the handle and its video output; made gets nullptr and the reason on failure.
  static void create(PlaybackEngines::Made made);
  ~MpvPlaybackEngine() override;

  void open(const QString& address, Done done) override;
  void play() override;
  void pause() override;
  void playOrPause() override;
  void seekTo(double seconds) override;
  void stop() override;
  [[nodiscard]] double position() const override { return m_position; }
  [[nodiscard]] int videoOutputId() const override { return m_videoOutputId; }
  void dispose() override;

 private:
  MpvPlaybackEngine(const MpvClient* mpv, mpv_handle* handle, QString library);
  void drainEvents();
  void finishOpen(const QString& error);
  void setBuffering(bool buffering);
  void command(std::initializer_list<const char*> args, quint64 reply = 0);
  void destroyHandle();

  const MpvClient* m_mpv = nullptr;
  mpv_handle* m_handle = nullptr;
  QString m_library;
  int m_videoOutputId = 0;
  struct Wake;
  std::shared_ptr<Wake> m_wake;
  Done m_openDone;
  quint64 m_openReply = 0;
  double m_position = 0;
  double m_duration = 0;
  bool m_paused = false;
  bool m_pausedForCache = false;
  bool m_loading = false;
  bool m_buffering = true;
  bool m_opened = false;  // an address was handed to the engine
  bool m_disposed = false;
};

}  // namespace korvane
