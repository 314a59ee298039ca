#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <optional>

class QTimer;

namespace korvane {

// When the link may try again: the back-off of the silent reconnect with its one pending timer, the lock
// that lets one lost-link handling through per second, and the cooldown of the automatic connect after a
// network change. Periods come from Timings.
class ReconnectPolicy final : public QObject {
  Q_OBJECT
 public:
  // Consecutive reconnect delays without a successful connect between them: 2, 4, 8, 16, 30, 30, ... s.
  static constexpr int kBackoffMinSeconds = 2;
  static constexpr int kBackoffMaxSeconds = 30;

  explicit ReconnectPolicy(QObject* parent = nullptr);

  // Starts the one pending reconnect after the current delay (replacing one that is pending) and doubles
  // the delay for the next time; returns the delay in seconds.
  int schedule();
  void cancel();
  [[nodiscard]] bool isScheduled() const;
  // A successful connect: the next delay is the shortest again.
  void resetBackoff() { m_backoffSeconds = kBackoffMinSeconds; }
  [[nodiscard]] int backoffSeconds() const { return m_backoffSeconds; }

  // True, and locked for one lock period, when no lost-link handling ran within the last period.
  bool tryLockLostLink();
  void unlockLostLink();

  // The automatic connect ran less than one cooldown ago.
  [[nodiscard]] bool isAutoConnectCoolingDown() const;
  void autoConnectStarted();
  void clearAutoConnect() { m_lastAutoConnectAt.reset(); }
  // The same, one cooldown-reset period from now (after the attempts stopped for a logout).
  void clearAutoConnectLater();

 signals:
  // The pending reconnect is due.
  void reconnectDue();

 private:
  QTimer* m_reconnectTimer;
  QTimer* m_lockTimer;
  int m_backoffSeconds = kBackoffMinSeconds;
  std::optional<QElapsedTimer> m_lastAutoConnectAt;
};

}  // namespace korvane
