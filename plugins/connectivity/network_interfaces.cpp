#include "network_interfaces.h"

#include <QFileInfo>

#include <array>

namespace connectivity {

namespace {

// The values up to Other are indexes into kKindNames, so both must keep the same order. Ignored
// has no name and must stay last.
enum class Kind { Wifi, Ethernet, Mobile, Vpn, Other, Ignored };

constexpr std::array<const char*, 5> kKindNames = {"wifi", "ethernet", "mobile", "vpn", "other"};

bool hasPrefix(const QString& name, std::initializer_list<const char*> prefixes) {
  for (const char* prefix : prefixes) {
    if (name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// An interface counts only when it is up, running and has an address; loopback never counts.
bool counts(const NetworkInterfaceInfo& info) {
  return !info.loopback && info.type != QNetworkInterface::Loopback && info.up && info.running &&
         !info.addresses.isEmpty();
}

// The first matching rule wins, so the order of the checks is part of the result.
Kind kindOf(const NetworkInterfaceInfo& info) {
  if (!counts(info)) return Kind::Ignored;
  const QString& name = info.name;
  // Tunnels first: a TAP device reports itself as Ethernet, a WireGuard or TUN device as virtual.
  if (info.type == QNetworkInterface::Ppp || info.type == QNetworkInterface::Virtual ||
      hasPrefix(name, {"tun", "tap", "wg", "ppp", "utun", "ipsec", "vpn"}))
    return Kind::Vpn;
  // On Linux a Wi-Fi adapter in its usual mode reports the Ethernet link type; the kernel's wireless
  // marks tell it apart.
  if (info.type == QNetworkInterface::Wifi || info.wireless) return Kind::Wifi;
  // Tested before Ethernet, so that an interface named "wwan0" that reports the Ethernet type
  // still counts as mobile.
  if (info.type == QNetworkInterface::Ieee80216 || info.type == QNetworkInterface::Phonet ||
      hasPrefix(name, {"wwan", "rmnet", "ccmni", "pdp_ip"}))
    return Kind::Mobile;
  if (info.type == QNetworkInterface::Ethernet) return Kind::Ethernet;
  return Kind::Other;
}

bool isWirelessOnLinux(const QString& name) {
#if defined(Q_OS_LINUX)
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))) return false;
  const QString base = QStringLiteral("/sys/class/net/") + name;
  return QFileInfo::exists(base + QStringLiteral("/wireless")) ||
         QFileInfo::exists(base + QStringLiteral("/phy80211"));
#else
  Q_UNUSED(name);
  return false;
#endif
}

}  // namespace

QList<NetworkInterfaceInfo> systemNetworkInterfaces() {
  QList<NetworkInterfaceInfo> result;
  for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
    NetworkInterfaceInfo info;
    info.name = iface.name();
    info.type = iface.type();
    const auto flags = iface.flags();
    info.up = flags.testFlag(QNetworkInterface::IsUp);
    info.running = flags.testFlag(QNetworkInterface::IsRunning);
    info.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
    info.wireless = isWirelessOnLinux(info.name);
    for (const QNetworkAddressEntry& entry : iface.addressEntries()) info.addresses.append(entry.ip());
    result.append(info);
  }
  return result;
}

QStringList connectionKinds(const QList<NetworkInterfaceInfo>& interfaces) {
  // One flag per kind removes duplicates and fixes the order: an Ethernet, a Wi-Fi and another
  // Ethernet interface give "wifi", "ethernet".
  std::array<bool, kKindNames.size()> present{};
  for (const NetworkInterfaceInfo& info : interfaces) {
    const Kind kind = kindOf(info);
    // Ignored has the value 5, one past the end of the array.
    if (kind != Kind::Ignored) present[static_cast<size_t>(kind)] = true;
  }
  QStringList kinds;
  for (size_t i = 0; i < kKindNames.size(); ++i) {
    if (present[i]) kinds.append(QString::fromLatin1(kKindNames[i]));
  }
  if (kinds.isEmpty()) kinds.append(QStringLiteral("none"));
  return kinds;
}

QVariant wifiIPv4(const QList<NetworkInterfaceInfo>& interfaces) {
  for (const NetworkInterfaceInfo& info : interfaces) {
    if (kindOf(info) != Kind::Wifi) continue;
    // A Wi-Fi interface that has only IPv6 addresses does not end the search; the next one is
    // tried.
    for (const QHostAddress& address : info.addresses) {
      if (address.protocol() == QAbstractSocket::IPv4Protocol) return address.toString();
    }
  }
  return {};
}

}  // namespace connectivity
