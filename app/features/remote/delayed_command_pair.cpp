#include "features/remote/delayed_command_pair.h"

#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "features/remote/websocket_controller.h"

#include <QLoggingCategory>
#include <QTimer>

namespace korvane {

Q_LOGGING_CATEGORY(lcPair, "korvane.remote.pair")

DelayedCommandPair* DelayedCommandPair::start(const QString& first, const QString& second, int delayMs) {
  auto* link = Registry::instance().find<WebsocketController>();
  if (!link) {
    qCWarning(lcPair) << "No link: command pair dropped";
    return nullptr;
  }
  link->sendCommandToPlayer(first);
  return new DelayedCommandPair(link, second, delayMs < 0 ? Timings::current().delayedPairMs : delayMs);
}

DelayedCommandPair::DelayedCommandPair(WebsocketController* link, QString second, int delayMs)
    : QObject(link), m_link(link), m_second(std::move(second)) {
  // The timer is a child of this pair, which is a child of the link: both end with the link.
  QTimer::singleShot(delayMs, Qt::PreciseTimer, this,
                     &DelayedCommandPair::fire);  // a coarse timer may fire 5 % early
}

void DelayedCommandPair::fire() {
  m_link->sendCommandToPlayer(m_second);
  deleteLater();
}

}  // namespace korvane
