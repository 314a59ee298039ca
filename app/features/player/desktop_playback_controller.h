#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/player/playback_engine.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace korvane {

class PlaybackEngine;

// Owns one playback-engine instance and its video output (what DesktopVideoView draws). Creation and
// every engine call complete later; while error is set, every operation does nothing.
class DesktopPlaybackController final : public Controller {
  Q_OBJECT
 public:
  using Done = std::function<void(const QString& error)>;  // empty: success

  DesktopPlaybackController();
  ~DesktopPlaybackController() override;

  Observable<bool> isBuffering{true};
  Observable<bool> isInitialized{false};
  // H:MM:SS of the open media's duration.
  Observable<QString> durationText{QStringLiteral("Unknown")};
  // Why the engine instance could not be made.
  Observable<QString> error;

  // The engine instance (nullptr until made, or after a failure) and its video output's id (0: none).
  [[nodiscard]] PlaybackEngine* player() const { return m_player; }
  [[nodiscard]] int videoController() const;
  [[nodiscard]] bool isCreated() const { return m_created; }

  // Starts making the engine instance and its video output.
  void onInit() override;
  // Runs done once the engine instance is made or failed (at once when that is decided).
  void whenCreated(std::function<void()> done);
  // Opens an address once the instance exists; done gets the failure text, or empty on success.
  void initPlayer(const QString& address, Done done);
  void play();
  void pause();
  void togglePlayPause();
  // Seeks to the current position plus step (seconds; negative seeks back). The engine keeps it from
  // going before the start.
  void seekRelative(double stepSeconds);
  void resetPlayer();
  void onClose() override;

  // H:MM:SS (hours without leading zero) of a duration in seconds.
  [[nodiscard]] static QString durationToText(double seconds);

 signals:
  // The engine's play state and buffering, as the engine reports them.
  void playingChanged(bool playing);
  void bufferingChanged(bool buffering);

 private:
  [[nodiscard]] bool usable() const { return m_player && error().isEmpty() && !m_closed; }

  QPointer<PlaybackEngine> m_player;
  bool m_created = false;
  bool m_closed = false;
  std::vector<std::function<void()>> m_waiting;
};

}  // namespace korvane
