#pragma once

// A playback engine for tests: each address opens after its own delay with its own result, and every
// call is recorded.
#include "features/player/playback_engine.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace korvane::testing {

struct FakeEngineScript {
  struct Open {
    int delayMs = 0;
    QString error;  // empty: opens
  };
  QHash<QString, Open> opens;  // by address; others open at once
  QString createError;         // non-empty: creation fails with it
  int created = 0;
  int disposed = 0;
  int answered = 0;     // opens that have given their result
  QStringList opened;   // addresses handed to open()
  QList<double> seeks;  // seekTo arguments
  QStringList calls;    // play, pause, playOrPause, stop
};

class FakePlaybackEngine final : public PlaybackEngine {
 public:
  explicit FakePlaybackEngine(std::shared_ptr<FakeEngineScript> script) : m_script(std::move(script)) {}
  void open(const QString& address, Done done) override {
    m_script->opened << address;
    const auto step = m_script->opens.value(address);
    QPointer<FakePlaybackEngine> self(this);
    auto script = m_script;
    QTimer::singleShot(step.delayMs, [self, step, done, script] {
      ++script->answered;
      if (!self) return;
      if (step.error.isEmpty()) emit self->playingChanged(true);
      done(step.error);
    });
  }
  void play() override { m_script->calls << "play"; }
  void pause() override { m_script->calls << "pause"; }
  void playOrPause() override { m_script->calls << "playOrPause"; }
  void seekTo(double seconds) override { m_script->seeks << seconds; }
  void stop() override { m_script->calls << "stop"; }
  [[nodiscard]] double position() const override { return m_position; }
  [[nodiscard]] int videoOutputId() const override { return 0; }
  void dispose() override {
    ++m_script->disposed;
    deleteLater();
  }
  void setPosition(double p) { m_position = p; }
  void reportDuration(double seconds) { emit durationChanged(seconds); }

 private:
  std::shared_ptr<FakeEngineScript> m_script;
  double m_position = 0;
};

// Puts fake engines in place for the life of the object.
class FakeEngines {
 public:
  FakeEngines() : script(std::make_shared<FakeEngineScript>()) {
    auto s = script;
    auto* list = &engines;
    PlaybackEngines::setFactory([s, list](PlaybackEngines::Made made) {
      QTimer::singleShot(0, [s, list, made] {
        if (!s->createError.isEmpty()) {
          made(nullptr, s->createError);
          return;
        }
        ++s->created;
        auto* engine = new FakePlaybackEngine(s);
        list->append(engine);
        made(engine, {});
      });
    });
  }
  ~FakeEngines() { PlaybackEngines::setFactory({}); }
  FakeEngines(const FakeEngines&) = delete;
  FakeEngines& operator=(const FakeEngines&) = delete;

  std::shared_ptr<FakeEngineScript> script;
  QList<QPointer<FakePlaybackEngine>> engines;
};

}  // namespace korvane::testing
