// The link against a fake player over real sockets: probe and upgrade, the initial requests, ping,
// failed attempts and the dialog, back-off, silence guard, "serveroff", logout and network changes.
#include "link_fixture.h"

#include "core/commands/link_commands.h"
#include "data/server_data_controller.h"
#include "features/remote/connection_failed_dialog.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

class TestLink : public QObject {
  Q_OBJECT
  LinkFixture f;
  QStringList textFrames() const { return f.player->receivedTextFrames(); }
  int pings() const { return int(textFrames().count(cmd::ping())); }

 private slots:
  void init() { f.setUp(); }
  void cleanup() { f.tearDown(); }

  void probeThenUpgradeThenInitialRequests() {
    auto item = f.addPlayer();
    f.tablet->setSelectedMenuIndex(3);
    f.tablet->setSelectedMenuIndex(10);
    QVERIFY(f.connectTo(item));
    const QStringList expected = cmd::initialRequests(f.storage->settings().adminKey, QString());
    QTRY_VERIFY(textFrames().size() >= expected.size());
    QVERIFY(!f.player->httpRequests().isEmpty());
    QCOMPARE(f.player->httpRequests().first().path, QString("/api/info"));
    QVERIFY(f.player->httpRequests().first().atMs <= f.player->frames().first().atMs);
    QCOMPARE(textFrames().mid(0, expected.size()), expected);
    QCOMPARE(expected.at(12), QString("{'get':'gettvshowfilev3', 'q':''}"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 3);  // back to the last regular page
    QCOMPARE(f.storage->defaultServer.serverID, item->serverID);
    QCOMPARE(f.link()->currentServer().get(), item.get());  // the very record of the list
  }

  void reconnectFromLibraryDetailLandsHome() {
    auto item = f.addPlayer();
    f.tablet->setSelectedMenuIndex(1102);
    QVERIFY(f.connectTo(item));
    QCOMPARE(f.tablet->selectedMenuIndex(), 0);
  }

  void pingEveryPeriod() {
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->clearRecords();
    QTest::qWait(Timings::current().pingMs * 5 + Timings::current().pingMs / 2);
    QVERIFY2(pings() >= 4 && pings() <= 6, qPrintable(QString::number(pings())));
  }

  void threeFailedAttemptsThenOneDialog_data() {
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("timeoutTitle");
    QTest::newRow("refused") << false << false;
    QTest::newRow("never ready") << true << true;
  }
  void threeFailedAttemptsThenOneDialog() {
    QFETCH(bool, hold);
    QFETCH(bool, timeoutTitle);
    LogRecorder log;
    if (hold) {
      f.player->setAcceptPaused(true);
    } else {
      f.player->setRefuseUpgrade(true);
    }
    auto item = f.addPlayer();
    int attemptsAtDialog = -1;
    QMetaObject::Connection c = connect(&Overlay::instance(), &Overlay::dialogOpened, this, [&] {
      attemptsAtDialog = log.count("Connecting WS Fast Mode (Attempt ");
    });
    f.link()->currentServer.set(item);
    f.link()->onCheckAndConnect(false);
    QTRY_VERIFY_WITH_TIMEOUT(Overlay::instance().isDialogOpen(), 8000);
    disconnect(c);
    QCOMPARE(attemptsAtDialog, 3);
    auto* dialog = qobject_cast<ConnectionFailedDialog*>(Overlay::instance().topDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->title(), ConnectionFailedDialog::titleFor(timeoutTitle));
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
    QVERIFY(!f.link()->isConnecting());
    // However it was started, a failed connect leaves a reconnect scheduled.
    QVERIFY(f.link()->isReconnectScheduled() || f.link()->isConnecting());
  }

  void silentFailureShowsNoDialog() {
    f.player->setRefuseUpgrade(true);
    f.link()->currentServer.set(f.addPlayer());
    bool done = false;
    f.link()->onCheckAndConnect(true, [&] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 8000);
    QVERIFY(!Overlay::instance().isDialogOpen());
  }

  void blankPlayerMakesNoAttempt() {
    LogRecorder log;
    f.link()->onCheckAndConnect(false);
    QTRY_VERIFY_WITH_TIMEOUT(Overlay::instance().isDialogOpen(), 5000);
    QCOMPARE(log.count("Connecting WS Fast Mode"), 0);
    auto* dialog = qobject_cast<ConnectionFailedDialog*>(Overlay::instance().topDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->title(), ConnectionFailedDialog::titleFor(true));
  }

  void invalidAddressIsRefusedNotJoined() {
    LogRecorder log;
    auto item = f.addPlayer();
    item->serverIP = "127.0.0.1/evil";
    f.link()->currentServer.set(item);
    f.link()->onCheckAndConnect(true);
    QTRY_VERIFY(!f.link()->isConnecting());
    QCOMPARE(log.count("Connecting WS Fast Mode"), 0);
    QVERIFY(f.player->httpRequests().isEmpty());
    QVERIFY(log.count("is not an IPv4 address") >= 1);
  }

  void backoffDoublesToThirtyAndResetsAfterSuccess() {
    f.setUp(0.01);
    LogRecorder log;
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->setRefuseUpgrade(true);
    f.player->dropClients();
    QTRY_VERIFY_WITH_TIMEOUT(log.count("Scheduling background reconnect in 30s") >= 2, 20000);
    QStringList delays;
    for (const QString& line : log.lines()) {
      const int at = line.indexOf("Scheduling background reconnect in ");
      if (at >= 0) delays << line.mid(at + 35).section('s', 0, 0);
    }
    QCOMPARE(delays.mid(0, 6), (QStringList{"2", "4", "8", "16", "30", "30"}));
    f.player->setRefuseUpgrade(false);
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 20000);
    QCOMPARE(f.link()->backoffSeconds(), 2);
    QVERIFY(!Overlay::instance().isDialogOpen());  // background reconnects are silent
  }

  void bothErrorAndCloseGiveOneLostLinkHandling() {
    LogRecorder log;
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->dropClients();
    QTRY_VERIFY(!f.link()->isConnected());
    QTest::qWait(50);
    QCOMPARE(log.count("Connection lost triggered"), 1);
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
  }

  void silenceGuardOnlyWhilePlaying_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("lost");
    QTest::newRow("playing") << "play" << true;
    QTest::newRow("paused") << "pause" << false;
  }
  void silenceGuardOnlyWhilePlaying() {
    QFETCH(QString, state);
    QFETCH(bool, lost);
    f.setUp(0.01);
    f.player->setPositionIntervalMs(3600 * 1000);
    QVERIFY(f.connectTo(f.addPlayer()));
    auto* data = Registry::instance().find<ServerDataController>();
    f.player->sendText(R"({"durationchanged":100.0})");
    f.player->sendText(R"({"positionchanged":10.0})");
    f.player->sendText(QStringLiteral(R"({"playstatechanged":"%1"})").arg(state));
    QTRY_COMPARE(data->playState(), protocol::playStateFromText(state));
    f.player->setAnswering(false);
    const int guard = Timings::current().silenceGuardMs;
    if (lost) {
      QTRY_VERIFY_WITH_TIMEOUT(!f.link()->isConnected(), guard * 4 + 5000);
    } else {
      QTest::qWait(guard * 3);
      QVERIFY(f.link()->isConnected());
    }
  }

  void serverOffEndsTheSession() {
    QVERIFY(f.connectTo(f.addPlayer()));
    f.tablet->setSelectedMenuIndex(3);
    f.player->sendText(R"({"servermessage":"serveroff","cuvol":50})");
    QTRY_VERIFY(!f.link()->isConnected());
    QVERIFY(f.link()->isTornDown());
    QVERIFY(!f.link()->isReconnectScheduled());
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
    QCOMPARE(Registry::instance().find<ServerDataController>()->volumePercent(), 0);
    QTest::qWait(Timings::current().backoffSecondMs * 3);
    QCOMPARE(f.player->clientCount(), 0);
  }

  void logoutResetsTheLink() {
    QVERIFY(f.connectTo(f.addPlayer()));
    f.link()->isMicOn.set(true);
    f.link()->wsLogout();
    QVERIFY(!f.link()->isConnected());
    QVERIFY(f.link()->currentServer()->serverIP.isEmpty());
    QCOMPARE(f.link()->currentServer()->serverPort, QString("8091"));
    QVERIFY(!f.link()->isMicOn());
    QVERIFY(!f.link()->isReconnectScheduled());
    QCOMPARE(Registry::instance().find<ServerDataController>()->playState(), PlayState::Stop);
    QTRY_COMPARE(f.player->clientCount(), 0);
  }

  void commandWhileDisconnectedShowsConnectionPage() {
    f.tablet->setSelectedMenuIndex(3);
    f.link()->sendCommandToPlayer("{'send':{'cmd':'play'}}");
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
  }

  void networkComesBackOnceInTwoSeconds() {
    f.setUp(0.5);  // the cooldown is 1 s here
    LogRecorder log;
    f.addPlayer();
    (void)f.link();
    QTRY_VERIFY(f.connectivity->listening());
    f.connectivity->change({"wifi"});
    f.connectivity->change({"ethernet", "wifi"});
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 8000);
    QCOMPARE(log.count("--- WS Auto Connect Triggered by: Network Detected Alert ---"), 1);
  }

  void noAutoConnectOnTheQrPage() {
    LogRecorder log;
    f.addPlayer();
    f.tablet->setSelectedMenuIndex(103);
    (void)f.link();
    QTRY_VERIFY(f.connectivity->listening());
    f.connectivity->change({"wifi"});
    QTRY_VERIFY(log.count("Skipping wsConnect: QR Scan Screen is active.") == 1);
    QVERIFY(!f.link()->isConnected());
  }

  void startsConnectedWhenTheNetworkIsUp() {
    f.connectivity->setDeliverOnListen(true);
    f.addPlayer();
    (void)f.link();
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 8000);
  }

  void lostNetworkIsALostLink() {
    QVERIFY(f.connectTo(f.addPlayer()));
    f.connectivity->change({"none"});
    QTRY_VERIFY(!f.link()->isConnected());
    QVERIFY(f.link()->isReconnectScheduled());
  }
};

QTEST_MAIN(TestLink)
#include "tst_link.moc"
