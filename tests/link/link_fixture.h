#pragma once

// A remote wired to a fake player on loopback: the controllers as the start-up builds them, a fake
// connectivity plug-in, short protocol timers and a store in the test's own temporary folder.
#include "app_fixture.h"

#include "core/helpers/log.h"
#include "features/admin/admin_controller.h"
#include "features/remote/websocket_controller.h"

#include <fake_player.h>

#include <QCoreApplication>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace korvane::testing {

// Collects log lines of one category (after redaction).
// Lines may come from the link's frame reader thread too.
class LogRecorder {
 public:
  LogRecorder() {
    log::install();
    m_id = log::addObserver([this](QtMsgType, const QString&, const QString& line) {
      QMutexLocker lock(&m_mutex);
      m_lines << line;
      if (QThread::currentThread() != qApp->thread()) m_offUiThread << line;
    });
  }
  ~LogRecorder() { log::removeObserver(m_id); }
  [[nodiscard]] QStringList lines() const {
    QMutexLocker lock(&m_mutex);
    return m_lines;
  }
  [[nodiscard]] int count(const QString& needle) const { return countIn(lines(), needle); }
  // The same for the lines logged by a thread other than the UI thread.
  [[nodiscard]] int countOffUiThread(const QString& needle) const {
    QMutexLocker lock(&m_mutex);
    return countIn(m_offUiThread, needle);
  }
  void clear() {
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
    m_offUiThread.clear();
  }

 private:
  static int countIn(const QStringList& lines, const QString& needle) {
    int n = 0;
    for (const QString& line : lines) n += line.contains(needle) ? 1 : 0;
    return n;
  }
  mutable QMutex m_mutex;
  QStringList m_lines;
  QStringList m_offUiThread;
  int m_id = 0;
};

struct LinkFixture : AppFixture {
  std::unique_ptr<FakeConnectivity> connectivity;
  std::unique_ptr<FakePlayer> player;  // 127.0.0.1
  std::unique_ptr<FakePlayer> other;   // 127.0.0.2 on the same ports, started by startOtherPlayer()

  // Builds the controllers; the fake player listens on 127.0.0.1 with free ports.
  void setUp(double timerScale = 0.05) {
    tearDown();
    resetApp(timerScale);
    connectivity = std::make_unique<FakeConnectivity>();
    player = std::make_unique<FakePlayer>();
    player->setHost("127.0.0.1");
    player->setWsPort(0);
    player->setWebPort(0);
    QVERIFY(player->start());
    startServices();
    auto& settings = storage->settings.edit();
    settings.tvmodePort = QString::number(player->webPort());
    player->setAdminKey(settings.adminKey);
    storage->settings.refresh();
  }

  void tearDown() {
    stopApp();
    for (auto* p : {player.get(), other.get()}) {
      if (p) p->stop();
    }
    player.reset();
    other.reset();
    connectivity.reset();
  }

  // A second player on its own loopback address with the same ports (the web port is one setting).
  FakePlayer* startOtherPlayer() {
    other = std::make_unique<FakePlayer>();
    other->setHost("127.0.0.2");
    other->setWsPort(player->wsPort());
    other->setWebPort(player->webPort());
    other->setAdminKey(storage->settings().adminKey);
    return other->start() ? other.get() : nullptr;
  }

  // A loopback port that nobody listens on.
  static quint16 closedPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
  }

  // A stored player record for the fake player (the caller picks it as the link's current player).
  ServerItemPtr addPlayer(const QString& name = "Test Player") {
    return addRecord(name, "127.0.0.1", QString::number(player->wsPort()));
  }

  WebsocketController* link() { return Registry::instance().find<WebsocketController>(); }

  bool connectTo(const std::shared_ptr<ServerItem>& item, bool silent = false, int timeoutMs = 5000) {
    link()->currentServer.set(item);
    link()->onCheckAndConnect(silent);
    return QTest::qWaitFor([&] { return link()->isConnected(); }, timeoutMs);
  }

  // Sends a marker text frame and waits until the fake player has it: every frame the remote sent before
  // has reached the player then (one socket keeps the order).
  bool flushToPlayer(int timeoutMs = 5000) {
    static int serial = 0;
    const QString marker = QStringLiteral("{\"flush\":%1}").arg(++serial);
    link()->sendData(marker);
    return QTest::qWaitFor([&] { return player->receivedTextFrames().contains(marker); }, timeoutMs);
  }

  // connectTo(), then waits until the remote has applied the fake player's answers to all 14 initial
  // requests and everything the remote sent in reply to them has reached the player. The player answers
  // in request order on one socket, so the "flytxt" answer (to the last request) comes last; it must not
  // be switched off (setInitialAnswerRaw with an empty frame) for this to return true.
  bool connectAndSettle(const std::shared_ptr<ServerItem>& item, int timeoutMs = 5000) {
    auto* admin = Registry::instance().find<AdminController>();
    if (!admin) return false;
    QObject context;
    bool lastAnswerApplied = false;
    admin->flyingText.onChange(&context, [&](const FlyingTextData&) { lastAnswerApplied = true; });
    if (!connectTo(item, false, timeoutMs)) return false;
    if (!QTest::qWaitFor([&] { return lastAnswerApplied; }, timeoutMs)) return false;
    return flushToPlayer(timeoutMs);
  }
};

}  // namespace korvane::testing
