#pragma once

// The remote as the start-up builds it, with two fake players on 127.0.0.5 and 127.0.0.6 (same web and
// WebSocket ports, as a scan of one /24 on one web port sees them), a connectivity plug-in that reports the
// device's Wi-Fi address as 127.0.0.20, short timers and a store in the test's own temporary folder.
#include "core/bindings/splash_binding.h"
#include "core/constants/channels.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "features/login/server_discovery_controller.h"
#include "features/remote/websocket_controller.h"
#include "shell/tabletmain_controller.h"

#include <engine/channels.h>
#include <fake_player.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace korvane::testing {

// The connectivity channels: the current kinds, the Wi-Fi address, and a stream of changes.
class FakeWifi {
 public:
  FakeWifi() {
    auto& m = engine::messenger();
    m.setMethodHandler(channels::kConnectivity, [this](const QString& method, const QVariant&,
                                                       const engine::MethodReply& r) {
      if (method == QLatin1String("wifiIPv4")) {
        ++m_addressQueries;
        r.success(m_address.isEmpty() ? QVariant() : QVariant(m_address));
      } else {
        r.success(QStringList{"wifi"});
      }
    });
    engine::StreamHandler handler;
    handler.onListen = [](const QVariant&, const engine::EventSink&) {};
    handler.onCancel = [](const QVariant&) {};
    m.setStreamHandler(channels::kConnectivityChanges, handler);
  }
  void setAddress(const QString& address) { m_address = address; }
  [[nodiscard]] int addressQueries() const { return m_addressQueries; }

 private:
  QString m_address = QStringLiteral("127.0.0.20");
  int m_addressQueries = 0;
};

struct LoginFixture {
  std::unique_ptr<FakeWifi> wifi;
  std::unique_ptr<FakePlayer> first;   // 127.0.0.5
  std::unique_ptr<FakePlayer> second;  // 127.0.0.6
  std::unique_ptr<QTemporaryDir> storeDir;
  MyStorageController* storage = nullptr;
  TabletMainController* tablet = nullptr;

  void setUp(bool startPlayers = true) {
    tearDown();
    Timings& t = Timings::current();
    t = Timings{};
    t.scale(0.05);
    // Loopback answers still need a moment, more so with many requests in flight.
    t.connectReadyTimeoutMs = std::max(t.connectReadyTimeoutMs, 400);
    t.probeInfoTimeoutMs = std::max(t.probeInfoTimeoutMs, 400);
    t.probeLegacyTimeoutMs = std::max(t.probeLegacyTimeoutMs, 400);
    // A scan has over a hundred requests in flight at once; on a busy machine a scaled-down wait
    // would take a slow answer for a missing one, so the discovery waits keep their real lengths.
    const Timings real;
    t.discoveryInfoTimeoutMs = real.discoveryInfoTimeoutMs;
    t.discoveryNetworkInfoTimeoutMs = real.discoveryNetworkInfoTimeoutMs;
    t.discoveryLegacyTimeoutMs = real.discoveryLegacyTimeoutMs;
    Registry::instance().reset();
    engine::messenger().clear();
    Overlay::instance().closeAllDialogs();
    Overlay::instance().clearNotices();
    wifi = std::make_unique<FakeWifi>();
    first = std::make_unique<FakePlayer>();
    second = std::make_unique<FakePlayer>();
    QVERIFY(first->setHost("127.0.0.5"));
    QVERIFY(second->setHost("127.0.0.6"));
    first->setWsPort(0);
    first->setWebPort(0);
    first->setVersion(20260916, "2026.9");
    second->setVersion(20260916, "2026.9");
    if (startPlayers) QVERIFY(startBoth());
    storeDir = std::make_unique<QTemporaryDir>();
    StorageSetup setup;
    setup.directory = storeDir->path();
    storage = Registry::instance().putPermanent(new MyStorageController(std::move(setup)));
    storage->initStorage();
    tablet = Registry::instance().putPermanent(new TabletMainController);
    SplashBinding::dependencies();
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
    Overlay::instance().closeAllDialogs();
    Registry::instance().reset();
    QCoreApplication::processEvents();
    for (auto* p : {first.get(), second.get()}) {
      if (p) p->stop();
    }
    first.reset();
    second.reset();
    wifi.reset();
    engine::messenger().clear();
  }

  ServerDiscoveryController* discovery() { return Registry::instance().find<ServerDiscoveryController>(); }
  WebsocketController* link() { return Registry::instance().find<WebsocketController>(); }
  [[nodiscard]] const QList<ServerItemPtr>& servers() const { return storage->serverList().servers; }

  ServerItemPtr addRecord(const QString& name, const QString& ip, const QString& port, bool matched = true) {
    auto item = std::make_shared<ServerItem>();
    item->serverID = ServerItem::newId();
    item->serverName = name;
    item->serverIP = ip;
    item->serverPort = port;
    item->isMatched = matched;
    storage->serverList.edit().servers.append(item);
    storage->serverList.refresh();
    storage->storeServerList();
    return item;
  }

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
