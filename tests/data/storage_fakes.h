#pragma once

#include "core/helpers/log.h"
#include "data/services/image_file_picker.h"
#include "data/storage/secret_backend.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace korvane::test {

// A credential store in memory that answers on the next turn of the event loop, like a real one; with
// holdReads it answers a read only when the test calls answerHeldReads (a store slow to unlock), with
// readDelayMs only after that long. The first reads are answered by failedReads in order (an error such as
// QtKeychain's own D-Bus time-out, or "no credential store"), the later ones from the entries.
class FakeSecretBackend final : public SecretBackend {
 public:
  struct State {
    QHash<QString, QString> entries;
    bool available = true;
    int writes = 0;
    bool holdReads = false;
    int readDelayMs = 0;
    QList<Status> failedReads;
    int reads = 0;
    QList<std::function<void()>> heldReads;

    void answerHeldReads() {
      holdReads = false;
      for (const auto& answer : std::exchange(heldReads, {})) answer();
    }
  };

  explicit FakeSecretBackend(std::shared_ptr<State> state) : m_state(std::move(state)) {}

  void read(const QString& key, QObject* context,
            std::function<void(Status, const QString&, const QString&)> done) override {
    QPointer<QObject> guard(context);
    ++m_state->reads;
    const std::optional<Status> failure =
        m_state->failedReads.isEmpty() ? std::nullopt : std::optional(m_state->failedReads.takeFirst());
    auto answer = [state = m_state, key, done, guard, failure] {
      if (!guard) return;
      if (failure) return done(*failure, QString(), QStringLiteral("Did not receive a reply"));
      if (!state->available) return done(Status::Unavailable, QString(), QStringLiteral("no service"));
      if (!state->entries.contains(key)) return done(Status::NotFound, QString(), QString());
      done(Status::Ok, state->entries.value(key), QString());
    };
    if (m_state->holdReads) {
      m_state->heldReads.append(answer);
    } else {
      QTimer::singleShot(m_state->readDelayMs, context, answer);
    }
  }

  void write(const QString& key, const QString& value, QObject* context,
             std::function<void(Status, const QString&)> done) override {
    QTimer::singleShot(0, context, [state = m_state, key, value, done] {
      if (!state->available) return done(Status::Unavailable, QStringLiteral("no service"));
      state->entries.insert(key, value);
      // Refused writes return earlier, so this counts successful ones.
      ++state->writes;
      done(Status::Ok, QString());
    });
  }

 private:
  std::shared_ptr<State> m_state;
};

// Answers every pick with a fixed path (empty: the user cancelled).
class FakeImageFilePicker final : public ImageFilePicker {
 public:
  explicit FakeImageFilePicker(std::shared_ptr<QString> path) : m_path(std::move(path)) {}
  void pickImage(QObject* context, std::function<void(const QString&)> done) override {
    QTimer::singleShot(0, context, [path = m_path, done] { done(*path); });
  }

 private:
  std::shared_ptr<QString> m_path;
};

// Collects every logged line (after redaction) while it lives.
class LogCapture final {
 public:
  LogCapture()
      : m_id(log::addObserver([this](QtMsgType, const QString&, const QString& line) { lines << line; })) {}
  ~LogCapture() { log::removeObserver(m_id); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  QStringList lines;

 private:
  int m_id;
};

}  // namespace korvane::test
