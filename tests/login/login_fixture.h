#pragma once

// The remote as the start-up builds it, with two fake players on .5 and .6 of a loopback /24 (same web and
// WebSocket ports, as a scan of one /24 on one web port sees them), a connectivity plug-in that reports the
// device's Wi-Fi address as .20 of that /24, short timers and a store in the test's own temporary folder.
// The /24 is 127.0.<subnet>.0, 127.0.0.0 unless setUp is given another: a scan asks all of its 254
// addresses, so a test whose scan must see only its own players takes a /24 that nothing else binds.
#include "app_fixture.h"

#include "features/login/server_discovery_controller.h"
#include "features/remote/websocket_controller.h"

#include <fake_player.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace korvane::testing {

struct LoginFixture : AppFixture {
  std::unique_ptr<FakeConnectivity> wifi;
  std::unique_ptr<FakePlayer> first;   // address(5)
  std::unique_ptr<FakePlayer> second;  // address(6)
  int subnet = 0;

  // An address of the test's /24.
  [[nodiscard]] QString address(int host) const {
    return QStringLiteral("127.0.%1.%2").arg(subnet).arg(host);
  }

  void setUp(bool startPlayers = true, int subnetNumber = 0) {
    tearDown();
    resetApp(0.05);
    // A scan has over a hundred requests in flight at once; on a busy machine a scaled-down wait
    // would take a slow answer for a missing one, so the discovery waits keep their real lengths.
    Timings& t = Timings::current();
    const Timings real;
    t.discoveryInfoTimeoutMs = real.discoveryInfoTimeoutMs;
    t.discoveryNetworkInfoTimeoutMs = real.discoveryNetworkInfoTimeoutMs;
    t.discoveryLegacyTimeoutMs = real.discoveryLegacyTimeoutMs;
    subnet = subnetNumber;
    wifi = std::make_unique<FakeConnectivity>();
    wifi->setAddress(address(20));
    first = std::make_unique<FakePlayer>();
    second = std::make_unique<FakePlayer>();
    QVERIFY(first->setHost(address(5)));
    QVERIFY(second->setHost(address(6)));
    first->setWsPort(0);
    first->setWebPort(0);
    first->setVersion(20260916, "2026.9");
    second->setVersion(20260916, "2026.9");
    if (startPlayers) QVERIFY(startBoth());
    startServices();
    registerServerDiscovery();
    storage->settings.edit().tvmodePort = QString::number(first->webPort());
    first->setAdminKey(storage->settings().adminKey);
    second->setAdminKey(storage->settings().adminKey);
    storage->settings.refresh();
  }

  // The first picks free ports; the second takes the same ones on its own address.
  bool startBoth() {
    if (!first->start()) return false;
    second->setWsPort(first->wsPort());
    second->setWebPort(first->webPort());
    return second->start();
  }

  void tearDown() {
    stopApp();
    for (auto* p : {first.get(), second.get()}) {
      if (p) p->stop();
    }
    first.reset();
    second.reset();
    wifi.reset();
  }

  ServerDiscoveryController* discovery() { return Registry::instance().find<ServerDiscoveryController>(); }
  WebsocketController* link() { return Registry::instance().find<WebsocketController>(); }
  [[nodiscard]] const QList<ServerItemPtr>& servers() const { return storage->serverList().servers; }

  [[nodiscard]] ServerItemPtr recordAt(const QString& ip) const {
    for (const ServerItemPtr& item : servers()) {
      if (item->serverIP == ip) return item;
    }
    return nullptr;
  }

  // Starts a scan with the stored web port and waits for its end.
  bool scan(int timeoutMs = 15000) {
    discovery()->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
    return QTest::qWaitFor([this] { return !discovery()->isScanning(); }, timeoutMs);
  }

  [[nodiscard]] static int infoRequests(const FakePlayer& p) {
    int n = 0;
    for (const auto& r : p.httpRequests()) n += r.path == QLatin1String("/api/info") ? 1 : 0;
    return n;
  }

  [[nodiscard]] QStringList noticeTitles() const {
    QStringList titles;
    for (const Notice& n : Overlay::instance().notices()) titles << n.title;
    return titles;
  }
};

}  // namespace korvane::testing
