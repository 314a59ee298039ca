/*
 * Asks the connectivity plug-in which kinds of connection exist and reduces the reply to one
 * NetworkStatus. The query goes out through the engine's messenger, and the reply handler passes
 * the answer to the caller's done, after a failed query as well as after a successful one.
 */
#include "core/network_precheck.h"

#include "core/constants/channels.h"

#include <engine/channels.h>

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStart, "korvane.start")

namespace korvane {

QString toText(NetworkStatus status) {
  switch (status) {
    case NetworkStatus::vpn:
      return QStringLiteral("NetworkStatus.vpn");
    case NetworkStatus::mobileData:
      return QStringLiteral("NetworkStatus.mobileData");
    case NetworkStatus::ok:
      return QStringLiteral("NetworkStatus.ok");
    case NetworkStatus::noNetwork:
      break;
  }
  return QStringLiteral("NetworkStatus.noNetwork");
}

// Several kinds can be listed at once, so the order of the tests decides: {"wifi", "vpn"} gives
// vpn, {"wifi", "mobile"} gives mobileData, and an empty list gives noNetwork.
NetworkStatus decideNetworkStatus(const QStringList& kinds) {
  if (kinds.contains("vpn")) return NetworkStatus::vpn;
  if (kinds.contains("mobile")) return NetworkStatus::mobileData;
  if (kinds.contains("wifi") || kinds.contains("ethernet")) return NetworkStatus::ok;
  return NetworkStatus::noNetwork;
}

void checkInitialNetwork(std::function<void(NetworkStatus)> done) {
  engine::messenger().invokeMethod(
      channels::kConnectivity, "checkConnectivity", {},
      [done = std::move(done)](const engine::MethodResult& result) {
        if (!result.ok) {
          qCWarning(lcStart).noquote() << "Network pre-check error: " + result.errorMessage;
          done(NetworkStatus::noNetwork);
          return;
        }
        const QStringList kinds = result.value.toStringList();
        qCInfo(lcStart).noquote() << "Initial Network Check: [" + kinds.join(", ") + "]";
        done(decideNetworkStatus(kinds));
      });
}

}  // namespace korvane
