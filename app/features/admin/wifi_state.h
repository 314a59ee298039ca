#pragma once

#include <QString>

namespace korvane {

// Where the player's Wi-Fi connection stands, as the Wi-Fi panel shows it.
enum class WifiState { idle, scanning, connecting, connected, failed };

// "WifiState." followed by the member's name.
[[nodiscard]] inline QString wifiStateText(WifiState state) {
  switch (state) {
    case WifiState::idle:
      return QStringLiteral("WifiState.idle");
    case WifiState::scanning:
      return QStringLiteral("WifiState.scanning");
    case WifiState::connecting:
      return QStringLiteral("WifiState.connecting");
    case WifiState::connected:
      return QStringLiteral("WifiState.connected");
    case WifiState::failed:
      return QStringLiteral("WifiState.failed");
  }
  return QStringLiteral("WifiState.idle");
}

}  // namespace korvane
