#pragma once

// A remote wired to a fake player on loopback: the controllers as the start-up builds them, a fake
// connectivity plug-in, short protocol timers and a store in the test's own temporary folder.
#include "core/bindings/splash_binding.h"
#include "core/constants/channels.h"
#include "core/helpers/log.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "features/remote/websocket_controller.h"
#include "shell/tabletmain_controller.h"

#include <engine/channels.h>
#include <fake_player.h>

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace korvane::testing {

// Serves the connectivity channels like the plug-in: the current kinds, and a stream of changes.
class FakeConnectivity {
 public:
  explicit FakeConnectivity(QStringList kinds = {"wifi"}) : m_kinds(std::move(kinds)) {
    auto& m = engine::messenger();
    m.setMethodHandler(channels::kConnectivity, [this](const QString&, const QVariant&, const engine::MethodReply& r) {
      r.success(m_kinds);
    });
    engine::StreamHandler handler;
    handler.onListen = [this](const QVariant&, const engine::EventSink& sink) {
      m_sink = sink;
      if (m_deliverOnListen) sink.success(m_kinds);
    };
    handler.onCancel = [this](const QVariant&) { m_sink = {}; };
    m.setStreamHandler(channels::kConnectivityChanges, handler);
  }
  ~FakeConnectivity() {
    engine::messenger().setMethodHandler(channels::kConnectivity, {});
    engine::messenger().setStreamHandler(channels::kConnectivityChanges, {});
  }
  void setDeliverOnListen(bool on) { m_deliverOnListen = on; }
  void change(QStringList kinds) {
    m_kinds = std::move(kinds);
    m_sink.success(m_kinds);
  }
  [[nodiscard]] bool listening() const { return m_sink.isActive(); }

 private:
  QStringList m_kinds;
  engine::EventSink m_sink;
  bool m_deliverOnListen = false;
};

// Collects log lines of one category (after redaction).
class LogRecorder {
 public:
  LogRecorder() {
    log::install();
    m_id = log::addObserver([this](QtMsgType, const QString&, const QString& line) { m_lines << line; });
  }
  ~LogRecorder() { log::removeObserver(m_id); }
  [[nodiscard]] const QStringList& lines() const { return m_lines; }
  [[nodiscard]] int count(const QString& needle) const {
    int n = 0;
    for (const QString& line : m_lines) n += line.contains(needle) ? 1 : 0;
    return n;
  }
  void clear() { m_lines.clear(); }

 private:
  QStringList m_lines;
  int m_id = 0;
};

struct LinkFixture {
  std::unique_ptr<FakeConnectivity> connectivity;
  std::unique_ptr<FakePlayer> player;
  std::unique_ptr<QTemporaryDir> storeDir;
  MyStorageController* storage = nullptr;
  TabletMainController* tablet = nullptr;

  // Builds the controllers; the fake player listens on 127.0.0.1 with free ports.
  void setUp(double timerScale = 0.05) {
    tearDown();
    Timings& t = Timings::current();
    t = Timings{};
    t.scale(timerScale);
    // A loopback handshake still needs a moment: the readiness and probe limits stay usable.
    t.connectReadyTimeoutMs = std::max(t.connectReadyTimeoutMs, 400);
    t.probeInfoTimeoutMs = std::max(t.probeInfoTimeoutMs, 400);
    t.probeLegacyTimeoutMs = std::max(t.probeLegacyTimeoutMs, 400);
    Registry::instance().reset();
    engine::messenger().clear();
    Overlay::instance().closeAllDialogs();
    Overlay::instance().clearNotices();
    connectivity = std::make_unique<FakeConnectivity>();
    player = std::make_unique<FakePlayer>();
    player->setHost("127.0.0.1");
    player->setWsPort(0);
    player->setWebPort(0);
    QVERIFY(player->start());
    StorageSetup setup;
    storeDir = std::make_unique<QTemporaryDir>();  // every test starts from an empty store
    setup.directory = storeDir->path();
    storage = Registry::instance().putPermanent(new MyStorageController(std::move(setup)));
    storage->initStorage();
    tablet = Registry::instance().putPermanent(new TabletMainController);
    SplashBinding::dependencies();
    auto& settings = storage->settings.edit();
    settings.tvmodePort = QString::number(player->webPort());
    player->setAdminKey(settings.adminKey);
    storage->settings.refresh();
  }

  void tearDown() {
    Overlay::instance().closeAllDialogs();
    Registry::instance().reset();
    QCoreApplication::processEvents();
    if (player) player->stop();
    player.reset();
    connectivity.reset();
    engine::messenger().clear();
  }

  // A stored player record for the fake player, chosen as the link's current player.
  std::shared_ptr<ServerItem> addPlayer(const QString& name = "Test Player") {
    auto item = std::make_shared<ServerItem>();
    item->serverID = ServerItem::newId();
    item->serverName = name;
    item->serverIP = "127.0.0.1";
    item->serverPort = QString::number(player->wsPort());
    item->isMatched = true;
    storage->serverList.edit().servers.append(item);
    storage->serverList.refresh();
    storage->storeServerList();
    return item;
  }

  WebsocketController* link() { return Registry::instance().find<WebsocketController>(); }

  bool connectTo(const std::shared_ptr<ServerItem>& item, bool silent = false, int timeoutMs = 5000) {
    link()->currentServer.set(item);
    link()->onCheckAndConnect(silent);
    return QTest::qWaitFor([&] { return link()->isConnected(); }, timeoutMs);
  }
};

}  // namespace korvane::testing
