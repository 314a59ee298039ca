#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvane {

// One instance of the playback engine with its video output (what DesktopVideoView draws). Every call
// returns at once; results arrive on the UI thread.
class PlaybackEngine : public QObject {
  Q_OBJECT
 public:
  // Empty error: success.
  using Done = std::function<void(const QString& error)>;
  using QObject::QObject;

  // Opens an address; playback starts at once. done runs when the media is loaded or with the engine's
  // error; an address of a refused kind fails with "Unsupported address" and never reaches the engine.
  virtual void open(const QString& address, Done done) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void playOrPause() = 0;
  // Seeks to an absolute position in seconds; a negative one seeks to the start.
  virtual void seekTo(double seconds) = 0;
  virtual void stop() = 0;
  // The current position in seconds.
  [[nodiscard]] virtual double position() const = 0;
  // The id of the video output in the video-output plug-in (0: none).
  [[nodiscard]] virtual int videoOutputId() const = 0;
  // Ends the instance: the video output first, then the engine; the object deletes itself afterwards.
  virtual void dispose() = 0;

 signals:
  // The engine plays (true) or is paused (false).
  void playingChanged(bool playing);
  // The engine opens or buffers (true), or has data to play (false).
  void bufferingChanged(bool buffering);
  // The media's duration in seconds became known or changed.
  void durationChanged(double seconds);
};

// Makes engine instances: over libmpv by default; tests put a fake in place.
class PlaybackEngines final {
 public:
  // engine is nullptr when creation failed, with the reason in error.
  using Made = std::function<void(PlaybackEngine* engine, const QString& error)>;
  using Factory = std::function<void(Made made)>;

  static void create(Made made);
  static void setFactory(Factory factory);  // empty: the libmpv engine again
};

// Options the whole run's engines are created with (tests choose the audio output).
struct PlaybackEngineOptions {
  QString audioOutput;  // mpv's "ao"; empty: mpv's own choice
  static PlaybackEngineOptions& current();
};

// Whether an address may be opened by the engine: http, https, rtsp, rtmp, rtmps, udp and rtp only.
[[nodiscard]] bool isPlayableAddress(const QString& address);

}  // namespace korvane
