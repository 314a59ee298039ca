// What the connectivity plug-in needs to know of one network interface, and the rules that turn a set of
// interfaces into connection kinds. The system enumeration sits behind a plain function so that tests can
// feed their own interfaces.
#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace connectivity {

// One interface as the operating system reports it.
struct NetworkInterfaceInfo {
  QString name;
  QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
  bool up = false;
  bool running = false;
  bool loopback = false;
  // The kernel marks the interface as a wireless one (Linux: /sys/class/net/<name>/wireless or phy80211).
  bool wireless = false;
  QList<QHostAddress> addresses;
};

using InterfaceSource = std::function<QList<NetworkInterfaceInfo>()>;

// The interfaces of this machine.
[[nodiscard]] QList<NetworkInterfaceInfo> systemNetworkInterfaces();

// The connection kinds that the interfaces make up, each at most once, in the order
// "wifi", "ethernet", "mobile", "vpn", "other"; just "none" when no interface counts.
[[nodiscard]] QStringList connectionKinds(const QList<NetworkInterfaceInfo>& interfaces);

// The IPv4 address of the first Wi-Fi interface that counts, as text; null when there is none.
[[nodiscard]] QVariant wifiIPv4(const QList<NetworkInterfaceInfo>& interfaces);

}  // namespace connectivity
