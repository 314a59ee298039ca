#pragma once

// The common ground of the fixtures that run the remote against fake players: short protocol timers,
// the registry, channels and overlay reset between tests, the app's services over a store in the test's
// own temporary folder, and a connectivity plug-in that answers as the tests ask.
#include "app_services.h"

#include "core/constants/channels.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "data/models/server_item.h"
#include "data/my_storage_controller.h"
#include "shell/tabletmain_controller.h"

#include <engine/channels.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace korvane::testing {

// Serves the connectivity channels like the plug-in: the current kinds, the device's Wi-Fi address (none
// unless set), and a stream of changes.
class FakeConnectivity {
 public:
  explicit FakeConnectivity(QStringList kinds = {"wifi"}) : m_kinds(std::move(kinds)) {
    auto& m = engine::messenger();
    m.setMethodHandler(channels::kConnectivity,
                       [this](const QString& method, const QVariant&, const engine::MethodReply& r) {
                         if (method == QLatin1String("wifiIPv4")) {
                           ++m_addressQueries;
                           r.success(m_address.isEmpty() ? QVariant() : QVariant(m_address));
                         } else {
                           r.success(m_kinds);
                         }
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
  FakeConnectivity(const FakeConnectivity&) = delete;
  FakeConnectivity& operator=(const FakeConnectivity&) = delete;

  void setDeliverOnListen(bool on) { m_deliverOnListen = on; }
  void change(QStringList kinds) {
    m_kinds = std::move(kinds);
    m_sink.success(m_kinds);
  }
  [[nodiscard]] bool listening() const { return m_sink.isActive(); }
  void setAddress(const QString& address) { m_address = address; }
  [[nodiscard]] int addressQueries() const { return m_addressQueries; }

 private:
  QStringList m_kinds;
  QString m_address;
  engine::EventSink m_sink;
  bool m_deliverOnListen = false;
  int m_addressQueries = 0;
};

struct AppFixture {
  std::unique_ptr<QTemporaryDir> storeDir;
  MyStorageController* storage = nullptr;
  TabletMainController* tablet = nullptr;

  // Protocol timers at timerScale of their length (a loopback handshake still needs a moment, so the
  // readiness and probe limits stay usable), and nothing left of the previous test.
  static void resetApp(double timerScale) {
    Timings& t = Timings::current();
    t = Timings{};
    t.scale(timerScale);
    t.connectReadyTimeoutMs = std::max(t.connectReadyTimeoutMs, 400);
    t.probeInfoTimeoutMs = std::max(t.probeInfoTimeoutMs, 400);
    t.probeLegacyTimeoutMs = std::max(t.probeLegacyTimeoutMs, 400);
    Registry::instance().reset();
    engine::messenger().clear();
    Overlay::instance().closeAllDialogs();
    Overlay::instance().clearNotices();
  }

  // The app's services over an empty store: every test starts from nothing saved.
  void startServices() {
    storeDir = std::make_unique<QTemporaryDir>();
    storage = startAppServices(storeDir->path());
    tablet = Registry::instance().find<TabletMainController>();
  }

  // Closes what is open and drops the services; the caller stops its fake players after this.
  void stopApp() {
    Overlay::instance().closeAllDialogs();
    Registry::instance().reset();
    QCoreApplication::processEvents();
    engine::messenger().clear();
    storage = nullptr;
    tablet = nullptr;
  }

  // A stored player record.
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
};

}  // namespace korvane::testing
