#include "features/remote/reconnect_policy.h"

#include "core/helpers/timings.h"

#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace korvane {

ReconnectPolicy::ReconnectPolicy(QObject* parent)
    : QObject(parent), m_reconnectTimer(new QTimer(this)), m_lockTimer(new QTimer(this)) {
  m_reconnectTimer->setSingleShot(true);
  connect(m_reconnectTimer, &QTimer::timeout, this, &ReconnectPolicy::reconnectDue);
  m_lockTimer->setSingleShot(true);
  connect(m_lockTimer, &QTimer::timeout, this,
          [] { qCInfo(lcLink).noquote() << "🔓 Reconnect lock released. Ready for new connections."; });
}

int ReconnectPolicy::schedule() {
  m_reconnectTimer->stop();
  const int d = m_backoffSeconds;
  m_reconnectTimer->start(d * Timings::current().backoffSecondMs);
  m_backoffSeconds = std::clamp(2 * m_backoffSeconds, kBackoffMinSeconds, kBackoffMaxSeconds);
  return d;
}

void ReconnectPolicy::cancel() { m_reconnectTimer->stop(); }

bool ReconnectPolicy::isScheduled() const { return m_reconnectTimer->isActive(); }

bool ReconnectPolicy::tryLockLostLink() {
  if (m_lockTimer->isActive()) return false;
  m_lockTimer->start(Timings::current().reconnectLockMs);
  return true;
}

void ReconnectPolicy::unlockLostLink() { m_lockTimer->stop(); }

bool ReconnectPolicy::isAutoConnectCoolingDown() const {
  return m_lastAutoConnectAt && m_lastAutoConnectAt->elapsed() < Timings::current().autoConnectCooldownMs;
}

void ReconnectPolicy::autoConnectStarted() {
  m_lastAutoConnectAt.emplace();
  m_lastAutoConnectAt->start();
}

void ReconnectPolicy::clearAutoConnectLater() {
  QTimer::singleShot(Timings::current().tornDownCooldownResetMs, this, [this] { clearAutoConnect(); });
}

}  // namespace korvane
