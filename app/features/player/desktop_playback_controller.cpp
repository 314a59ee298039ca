#include "features/player/desktop_playback_controller.h"

#include "features/player/playback_engine.h"

#include <QLoggingCategory>

#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcPlayback)

namespace korvane {

DesktopPlaybackController::DesktopPlaybackController() = default;

DesktopPlaybackController::~DesktopPlaybackController() {
  if (m_player) m_player->dispose();
}

int DesktopPlaybackController::videoController() const { return m_player ? m_player->videoOutputId() : 0; }

QString DesktopPlaybackController::durationToText(double seconds) {
  const qint64 total = qint64(std::floor(std::max(0.0, seconds)));
  return QStringLiteral("%1:%2:%3")
      .arg(total / 3600)
      .arg((total % 3600) / 60, 2, 10, QLatin1Char('0'))
      .arg(total % 60, 2, 10, QLatin1Char('0'));
}

void DesktopPlaybackController::onInit() {
  QPointer<DesktopPlaybackController> self(this);
  PlaybackEngines::create([self](PlaybackEngine* engine, const QString& failure) {
    if (!self || self->m_closed) {
      if (engine) engine->dispose();  // nobody wants it any more
      return;
    }
    self->m_created = true;
    if (!engine) {
      qCWarning(lcPlayback).noquote() << "playback engine not created:" << failure;
      self->error.set(failure.isEmpty() ? QStringLiteral("The playback engine could not be created")
                                        : failure);
      self->isBuffering.set(false);
    } else {
      self->m_player = engine;
      connect(engine, &PlaybackEngine::durationChanged, self, [s = self.data()](double seconds) {
        if (seconds > 0) s->durationText.set(durationToText(seconds));
      });
      connect(engine, &PlaybackEngine::bufferingChanged, self, [s = self.data()](bool buffering) {
        s->isBuffering.set(buffering);
        emit s->bufferingChanged(buffering);
      });
      connect(engine, &PlaybackEngine::playingChanged, self, &DesktopPlaybackController::playingChanged);
    }
    auto waiting = std::move(self->m_waiting);
    self->m_waiting.clear();
    for (auto& fn : waiting) fn();
  });
}

void DesktopPlaybackController::whenCreated(std::function<void()> done) {
  if (m_created)
    done();
  else
    m_waiting.push_back(std::move(done));
}

void DesktopPlaybackController::initPlayer(const QString& address, Done done) {
  QPointer<DesktopPlaybackController> self(this);
  whenCreated([self, address, done = std::move(done)] {
    if (!self) return;
    if (!self->error().isEmpty() || !self->m_player || self->m_closed) {
      self->isBuffering.set(false);
      done(self->error().isEmpty() ? QStringLiteral("The player was closed") : self->error());
      return;
    }
    self->isBuffering.set(true);
    self->m_player->open(address, [self, done](const QString& failure) {
      if (!self) return;
      if (failure.isEmpty()) self->isInitialized.set(true);
      self->isBuffering.set(false);
      done(failure);
    });
  });
}

void DesktopPlaybackController::play() {
  if (usable()) m_player->play();
}

void DesktopPlaybackController::pause() {
  if (usable()) m_player->pause();
}

void DesktopPlaybackController::togglePlayPause() {
  if (usable()) m_player->playOrPause();
}

void DesktopPlaybackController::seekRelative(double stepSeconds) {
  if (usable()) m_player->seekTo(m_player->position() + stepSeconds);
}

void DesktopPlaybackController::resetPlayer() {
  if (usable()) m_player->stop();
}

void DesktopPlaybackController::onClose() {
  m_closed = true;
  if (m_player && error().isEmpty()) m_player->dispose();
  m_player = nullptr;
  auto waiting = std::move(m_waiting);
  m_waiting.clear();
  for (auto& fn : waiting) fn();
}

}  // namespace korvane
