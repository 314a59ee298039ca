#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QTimer;
class QUrl;
class QWebSocket;

namespace korvane {

// Why a connect attempt failed; a time-out gives the connection-failed report its own title.
struct ConnectError {
  QString message;
  bool timeout = false;
};

// One connect workflow for one player, from the reachability probe to its last attempt: whether it is
// silent, which attempt is under way, the connect generation it holds, and what it is waiting on (the
// wait after a failed probe, the gap before a retry, or the pending socket with its readiness limit).
// The link raises its connect generation on every clean-up; the series takes the new value only after a
// clean-up of its own, so a series holding an older value has been overtaken. abandon() cancels the wait
// and aborts the pending socket at once: an overtaken series does nothing more.
class ConnectAttemptSeries final : public QObject {
  Q_OBJECT
 public:
  enum class Waiting { Nothing, ProbeWait, RetryGap, Readiness };

  ConnectAttemptSeries(bool silent, int generation, std::function<void()> done, QObject* parent = nullptr);
  ~ConnectAttemptSeries() override;

  [[nodiscard]] bool silent() const { return m_silent; }
  [[nodiscard]] int attempt() const { return m_attempt; }
  void nextAttempt() { ++m_attempt; }
  [[nodiscard]] int generation() const { return m_generation; }
  void holdGeneration(int generation) { m_generation = generation; }
  // What the caller of the workflow runs once it is over (an overtaken series never runs it).
  [[nodiscard]] std::function<void()> takeDone() { return std::exchange(m_done, {}); }

  // Runs step once ms have passed, unless the series is abandoned first.
  void wait(Waiting what, int ms, std::function<void()> step);
  // Opens this attempt's socket to url and waits at most readyTimeoutMs for the upgrade. Exactly one of
  // ready and failed follows, unless the series is abandoned first; after ready, takeSocket() hands the
  // socket over.
  void open(const QUrl& url, int readyTimeoutMs, std::function<void()> ready,
            std::function<void(const ConnectError&)> failed);
  [[nodiscard]] QWebSocket* takeSocket(QObject* newParent);
  // Cancels the wait and aborts the pending socket; returns what the series was waiting on.
  Waiting abandon();

 private:
  void dropSocket();

  bool m_silent;
  int m_attempt = 1;
  int m_generation;
  std::function<void()> m_done;
  Waiting m_waiting = Waiting::Nothing;
  QTimer* m_timer;
  std::function<void()> m_step;  // what runs when m_timer fires
  QPointer<QWebSocket> m_socket;
};

}  // namespace korvane
