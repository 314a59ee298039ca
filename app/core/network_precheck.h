#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace korvane {

// The result of the network pre-check at start.
enum class NetworkStatus { vpn, mobileData, ok, noNetwork };

// "NetworkStatus.<member>" (debug log only).
[[nodiscard]] QString toText(NetworkStatus status);

// The precedence rule over the list of current connection kinds: vpn, then mobile, then wifi or
// ethernet, else no network.
[[nodiscard]] NetworkStatus decideNetworkStatus(const QStringList& kinds);

// Asks the connectivity plug-in for the current kinds and decides; a failing query gives noNetwork.
void checkInitialNetwork(std::function<void(NetworkStatus)> done);

}  // namespace korvane
