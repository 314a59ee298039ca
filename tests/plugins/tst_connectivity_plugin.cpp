#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "channel_call.h"
#include "connectivity_plugin.h"

using connectivity::NetworkInterfaceInfo;
using Interfaces = QList<NetworkInterfaceInfo>;

namespace {

// Bits that can be combined. Each names a departure from a usable wired interface, so the default
// 0 is one that is up, running and has an address.
enum Flags { kUpRunning = 0, kDown = 1, kNotRunning = 2, kNoAddress = 4, kWireless = 8 };

// Addresses from the documentation ranges only.
NetworkInterfaceInfo iface(const QString& name, QNetworkInterface::InterfaceType type, int flags = kUpRunning,
                           const QList<QHostAddress>& addresses = {QHostAddress("198.51.100.7")}) {
  NetworkInterfaceInfo info;
  info.name = name;
  info.type = type;
  info.up = !(flags & kDown);
  info.running = !(flags & kNotRunning);
  // Derived from the type, so the two can't contradict each other in a test.
  info.loopback = type == QNetworkInterface::Loopback;
  // Only the flag sets this. kWifi therefore has the Wifi type with wireless false, while other
  // rows use the Ethernet type with wireless true, and both must count as Wi-Fi.
  info.wireless = flags & kWireless;
  // kNoAddress wins over any addresses passed in.
  if (!(flags & kNoAddress)) info.addresses = addresses;
  return info;
}

const NetworkInterfaceInfo kLoopback =
    iface("lo", QNetworkInterface::Loopback, kUpRunning, {QHostAddress::LocalHost});
const NetworkInterfaceInfo kWifi = iface("wlan0", QNetworkInterface::Wifi);
const NetworkInterfaceInfo kEthernet = iface("eth0", QNetworkInterface::Ethernet);
const NetworkInterfaceInfo kTun = iface("tun0", QNetworkInterface::Virtual);
const NetworkInterfaceInfo kMobile = iface("wwan0", QNetworkInterface::Unknown);

}  // namespace

Q_DECLARE_METATYPE(Interfaces)

class TestConnectivityPlugin : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { engine::messenger().clear(); }

  void kinds_data() {
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QStringList>("kinds");
    QTest::newRow("nothing") << Interfaces{} << QStringList{"none"};
    QTest::newRow("loopback only") << Interfaces{kLoopback} << QStringList{"none"};
    QTest::newRow("wifi") << Interfaces{kLoopback, kWifi} << QStringList{"wifi"};
    QTest::newRow("linux wifi reported as ethernet")
        << Interfaces{iface("wlp2s0", QNetworkInterface::Ethernet, kWireless)} << QStringList{"wifi"};
    QTest::newRow("ethernet") << Interfaces{kLoopback, kEthernet} << QStringList{"ethernet"};
    QTest::newRow("wifi and vpn") << Interfaces{kTun, kWifi} << QStringList{"wifi", "vpn"};
    QTest::newRow("wireguard") << Interfaces{iface("wg0", QNetworkInterface::Virtual)} << QStringList{"vpn"};
    QTest::newRow("tap looks like ethernet")
        << Interfaces{iface("tap0", QNetworkInterface::Ethernet)} << QStringList{"vpn"};
    QTest::newRow("ppp") << Interfaces{iface("ppp0", QNetworkInterface::Ppp)} << QStringList{"vpn"};
    QTest::newRow("mobile") << Interfaces{kMobile} << QStringList{"mobile"};
    QTest::newRow("wifi and mobile") << Interfaces{kMobile, kWifi} << QStringList{"wifi", "mobile"};
    QTest::newRow("other") << Interfaces{iface("can0", QNetworkInterface::CanBus)} << QStringList{"other"};
    QTest::newRow("each kind once") << Interfaces{kEthernet, iface("eth1", QNetworkInterface::Ethernet)}
                                    << QStringList{"ethernet"};
    QTest::newRow("down") << Interfaces{iface("eth0", QNetworkInterface::Ethernet, kDown)}
                          << QStringList{"none"};
    QTest::newRow("no carrier") << Interfaces{iface("eth0", QNetworkInterface::Ethernet, kNotRunning)}
                                << QStringList{"none"};
    QTest::newRow("no address") << Interfaces{iface("wlan0", QNetworkInterface::Wifi, kNoAddress)}
                                << QStringList{"none"};
  }
  void kinds() {
    QFETCH(Interfaces, interfaces);
    QFETCH(QStringList, kinds);
    QCOMPARE(connectivity::connectionKinds(interfaces), kinds);
    ConnectivityPlugin plugin(engine::messenger(), [interfaces] { return interfaces; });
    const auto result = callMethod(ConnectivityPlugin::kMethodChannel, "checkConnectivity");
    QVERIFY(result.ok);
    QCOMPARE(result.value.toStringList(), kinds);
  }

  void wifiIPv4_data() {
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QVariant>("address");
    QTest::newRow("no wifi") << Interfaces{kLoopback, kEthernet} << QVariant();
    QTest::newRow("wifi down") << Interfaces{iface("wlan0", QNetworkInterface::Wifi, kDown)} << QVariant();
    QTest::newRow("wifi after ethernet, IPv6 first")
        << Interfaces{iface("eth0", QNetworkInterface::Ethernet, kUpRunning, {QHostAddress("203.0.113.5")}),
                      iface("wlan0", QNetworkInterface::Ethernet, kWireless,
                            {QHostAddress("2001:db8::7"), QHostAddress("198.51.100.34")})}
        << QVariant(QStringLiteral("198.51.100.34"));
    QTest::newRow("wifi with IPv6 only")
        << Interfaces{iface("wlan0", QNetworkInterface::Wifi, kUpRunning, {QHostAddress("2001:db8::7")})}
        << QVariant();
  }
  void wifiIPv4() {
    QFETCH(Interfaces, interfaces);
    QFETCH(QVariant, address);
    ConnectivityPlugin plugin(engine::messenger(), [interfaces] { return interfaces; });
    const auto result = callMethod(ConnectivityPlugin::kMethodChannel, "wifiIPv4");
    QVERIFY(result.ok);
    QCOMPARE(result.value.isNull(), address.isNull());
    if (!address.isNull()) QCOMPARE(result.value.toString(), address.toString());
  }

  // The machine's own interfaces give a list of known kinds and, where no interface is wireless, no address.
  void systemEnumeration() {
    ConnectivityPlugin plugin(engine::messenger());
    const auto kinds = callMethod(ConnectivityPlugin::kMethodChannel, "checkConnectivity");
    QVERIFY(kinds.ok);
    const QStringList known{"wifi", "ethernet", "mobile", "vpn", "other", "none"};
    QVERIFY(!kinds.value.toStringList().isEmpty());
    for (const QString& kind : kinds.value.toStringList()) QVERIFY2(known.contains(kind), qPrintable(kind));
    // Nothing is checked when "wifi" is listed, as such an interface may have an IPv4 address or
    // only IPv6.
    if (!kinds.value.toStringList().contains("wifi"))
      QVERIFY(callMethod(ConnectivityPlugin::kMethodChannel, "wifiIPv4").value.isNull());
  }

  void changesStream() {
    // Shared with the lister, so assigning to *current changes what the next poll sees.
    auto current = std::make_shared<Interfaces>(Interfaces{kLoopback, kEthernet});
    ConnectivityPlugin plugin(engine::messenger(), [current] { return *current; });
    // A short interval keeps the test quick and lets the fixed waits below span several polls.
    plugin.setPollInterval(std::chrono::milliseconds(10));
    // Polling must not run while nobody listens.
    QVERIFY(!plugin.isPolling());

    QList<QStringList> first, second;
    engine::StreamListener listener;
    listener.onEvent = [&first](const QVariant& event) { first.append(event.toStringList()); };
    auto subscription = engine::messenger().listen(ConnectivityPlugin::kChangesChannel, {}, listener);
    // The first event comes without any change: a new listener is told the current kinds.
    QTRY_COMPARE(first.size(), 1);
    QCOMPARE(first.at(0), QStringList{"ethernet"});
    QVERIFY(plugin.isPolling());

    // Unchanged polls stay silent.
    QTest::qWait(50);
    // 50 ms at a 10 ms interval leaves room for about five polls, none of which may repeat the
    // list.
    QCOMPARE(first.size(), 1);

    *current = {kLoopback, kWifi, kTun};
    // Wi-Fi and the tunnel appear in one assignment, so they arrive as one event with both kinds.
    QTRY_COMPARE(first.size(), 2);
    QCOMPARE(first.at(1), (QStringList{"wifi", "vpn"}));

    // A second listener starts with the list as it is now.
    listener.onEvent = [&second](const QVariant& event) { second.append(event.toStringList()); };
    // The first subscription has to keep its earlier callback, as first must still grow below.
    auto subscription2 = engine::messenger().listen(ConnectivityPlugin::kChangesChannel, {}, listener);
    QTRY_COMPARE(second.size(), 1);
    QCOMPARE(second.at(0), (QStringList{"wifi", "vpn"}));

    *current = {};
    // One change reaches both listeners. The totals differ, 3 and 2, because the second joined
    // after the first two events.
    QTRY_COMPARE(first.size(), 3);
    QTRY_COMPARE(second.size(), 2);
    QCOMPARE(first.at(2), QStringList{"none"});
    QCOMPARE(second.at(1), QStringList{"none"});

    subscription.cancel();
    // Time for several polls, so that a stop wrongly caused by the first cancel would show.
    // Polling may end only with the last listener.
    QTest::qWait(30);
    QVERIFY(plugin.isPolling());
    subscription2.cancel();
    QTRY_VERIFY(!plugin.isPolling());
  }
};

QTEST_GUILESS_MAIN(TestConnectivityPlugin)
#include "tst_connectivity_plugin.moc"
