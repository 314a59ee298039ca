// The link against a fake player over real sockets: probe and upgrade, the initial requests, ping,
// failed attempts and their report, the connection-failed dialog of the shell, overtaken connects,
// back-off and the lost-link lock, silence guard, "serveroff", logout, network changes, returning to
// the app, and the real protocol periods.
#include "link_fixture.h"
#include "loopback_relay.h"

#include "core/commands/link_commands.h"
#include "core/life_cycle_controller.h"
#include "data/server_data_controller.h"
#include "features/login/login_screen.h"
#include "features/remote/connection_failed_dialog.h"
#include "features/remote/reconnect_policy.h"
#include "shell/main.h"
#include "shell/page_table.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace korvane;
using namespace korvane::testing;

namespace {

// The connect-time requests exactly as the player must receive them, in this order.
QStringList initialRequestTexts(const QString& key, const QString& tvSearch = {}) {
  return {
      QStringLiteral("{'chkadmin': '%1'}").arg(key),
      QStringLiteral("{'sessioninfo': '%1'}").arg(key),
      QStringLiteral("{'get': 'gas'}"),
      QStringLiteral("{'get': 'kb'}"),
      QStringLiteral("{'get': 'getlibraries'}"),
      QStringLiteral("{'get': 'getplaylistcollection'}"),
      QStringLiteral("{'get': 'getplaylistitems'}"),
      QStringLiteral("{'get': 'getfavoriteitems'}"),
      QStringLiteral("{'get': 'geteq'}"),
      QStringLiteral("{'get': 'getemojimsg'}"),
      QStringLiteral("{'getuserfiles': ',,' }"),
      QStringLiteral("{\"getnetworkfiles\": \",,\" }"),
      QStringLiteral("{'get':'gettvshowfilev3', 'q':'%1'}").arg(tvSearch),
      QStringLiteral("{'flytxt': '%1'}").arg(key),
  };
}

const QString kTimeoutTitle = QString::fromUtf8("ချိတ်ဆက်မှု အချိန်လွန်သွားပါသည်");
const QString kFailedTitle = QString::fromUtf8("ချိတ်ဆက်မှု မအောင်မြင်ပါ");
const QString kChecklist = QString::fromUtf8(
    "ကွန်ရက် (Network) ချိတ်ဆက်မှု အခြေအနေကို စစ်ဆေးပေးပါ -\n\n"
    "• korvane software မဖွင့်ထားတာမျိုးလည်း ဖြစ်နိုင်ပါတယ်။\n"
    "• ကျေးပြု၍ မိုဘိုင်းဒေတာ (Mobile Data), VPN ဖွင့်ထားပါက ပိတ်ပါ။\n"
    "• Player စက် (PC) နှင့် WiFi Network တူညီမှု ရှိ/မရှိ စစ်ဆေးပါ။\n"
    "• နောက်ဆုံး မရပါက Player စက် (PC) Network ကို ဖြုတ်၍ (Reconnect) ပြန်ချိတ်ပါ");

QStringList withoutPings(QStringList frames) {
  frames.removeAll(QStringLiteral("{\"ping\":\"pong\"}"));
  return frames;
}

}  // namespace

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
    const QStringList expected = initialRequestTexts(f.storage->settings().adminKey);
    QTRY_VERIFY(textFrames().size() >= expected.size());
    QVERIFY(!f.player->httpRequests().isEmpty());
    QCOMPARE(f.player->httpRequests().first().path, QString("/api/info"));
    QVERIFY(f.player->httpRequests().first().atMs <= f.player->frames().first().atMs);
    QCOMPARE(textFrames().mid(0, expected.size()), expected);
    QCOMPARE(f.tablet->selectedMenuIndex(), 3);  // back to the last regular page
    QCOMPARE(f.storage->defaultServer.serverID, item->serverID);
    QCOMPARE(f.link()->currentServer().get(), item.get());  // the very record of the list
  }

  void reconnectFromLibraryDetailLandsHome() {
    auto item = f.addPlayer();
    // Unlike page 3 in the test above, 1102 is not restored after the connect; the tablet goes to
    // page 0.
    f.tablet->setSelectedMenuIndex(1102);
    QVERIFY(f.connectTo(item));
    QCOMPARE(f.tablet->selectedMenuIndex(), 0);
  }

  void pingEveryPeriod() {
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->clearRecords();
    // Five and a half periods should give five pings. The half period keeps the end of the wait
    // away from a tick, and the check tolerates one ping either way.
    QTest::qWait(Timings::current().pingMs * 5 + Timings::current().pingMs / 2);
    QVERIFY2(pings() >= 4 && pings() <= 6, qPrintable(QString::number(pings())));
  }

  void threeFailedAttemptsThenOneReport_data() {
    QTest::addColumn<bool>("hold");
    QTest::addColumn<QString>("title");
    QTest::newRow("refused") << false << kFailedTitle;
    QTest::newRow("never ready") << true << kTimeoutTitle;
  }
  void threeFailedAttemptsThenOneReport() {
    QFETCH(bool, hold);
    QFETCH(QString, title);
    LogRecorder log;
    if (hold) {
      f.player->setAcceptPaused(true);
    } else {
      f.player->setRefuseUpgrade(true);
    }
    auto item = f.addPlayer();
    int attemptsAtReport = -1;
    connect(f.link(), &WebsocketController::connectionFailed, this,
            [&] { attemptsAtReport = log.count("Connecting WS Fast Mode (Attempt "); });
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    f.link()->currentServer.set(item);
    f.link()->onCheckAndConnect(false);
    QVERIFY(reports.wait(8000));
    QCOMPARE(attemptsAtReport, 3);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).toString(), title);
    QCOMPARE(reports.first().at(1).toString(), kChecklist);
    QVERIFY(!f.link()->isConnecting());
    // A connect that never got up ends with its report: nothing retries it behind the user's back.
    QVERIFY(!f.link()->isReconnectScheduled());
    QTest::qWait(Timings::current().backoffSecondMs * 6);
    QCOMPARE(log.count("Connecting WS Fast Mode (Attempt "), 3);
  }

  void silentFailureShowsNoDialog() {
    f.player->setRefuseUpgrade(true);
    f.link()->currentServer.set(f.addPlayer());
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    bool done = false;
    f.link()->onCheckAndConnect(true, [&] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 8000);
    QCOMPARE(reports.count(), 0);
  }

  void blankPlayerMakesNoAttempt() {
    LogRecorder log;
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    f.link()->onCheckAndConnect(false);
    QVERIFY(reports.wait());
    QCOMPARE(log.count("Connecting WS Fast Mode"), 0);
    QCOMPARE(reports.first().at(0).toString(), kTimeoutTitle);
  }

  // The shell shows the link's report as the connection-failed dialog on the connection page, and never
  // over another dialog, its own included.
  void connectionFailedDialogNeverStacks() {
    TabletMainScreen shell;
    f.tablet->setSelectedMenuIndex(3);
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    QSignalSpy opened(&Overlay::instance(), &Overlay::dialogOpened);
    f.link()->showGlassReminder("5");
    QCOMPARE(opened.count(), 1);
    f.link()->onCheckAndConnect(false);  // the blank player: a report without an attempt
    QVERIFY(reports.wait());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(f.tablet->selectedMenuIndex(), 3);

    Overlay::instance().closeAllDialogs();
    f.link()->onCheckAndConnect(false);
    QVERIFY(reports.wait());
    QCOMPARE(opened.count(), 2);
    auto* dialog = qobject_cast<ConnectionFailedDialog*>(Overlay::instance().topDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLabel*>("dialogTitle")->text(), kTimeoutTitle);
    QCOMPARE(dialog->findChild<QLabel*>("dialogChecklist")->text(), kChecklist);
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);

    f.link()->onCheckAndConnect(false);
    QVERIFY(reports.wait());
    QCOMPARE(reports.count(), 3);
    QCOMPARE(opened.count(), 2);
    auto* ok = dialog->findChild<QPushButton*>("dialogOk");
    QVERIFY(ok);
    QCOMPARE(ok->accessibleName(), QString("OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
  }

  void invalidAddressIsRefusedNotJoined() {
    LogRecorder log;
    auto item = f.addPlayer();
    // Joined into a URL, the part after the slash would become a path. The address must be
    // rejected before the probe, so the player sees no HTTP request at all.
    item->serverIP = "127.0.0.1/evil";
    f.link()->currentServer.set(item);
    f.link()->onCheckAndConnect(true);
    QTRY_VERIFY(!f.link()->isConnecting());
    QCOMPARE(log.count("Connecting WS Fast Mode"), 0);
    QVERIFY(f.player->httpRequests().isEmpty());
    QVERIFY(log.count("is not an IPv4 address") >= 1);
  }

  void backoffDoublesToThirtyAndResetsAfterSuccess() {
    // The delays before the second "30s" line add up to 2 + 4 + 8 + 16 + 30 = 60 nominal seconds;
    // the smaller scale fits them into the 20-second limit below.
    f.setUp(0.01);
    LogRecorder log;
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->setRefuseUpgrade(true);
    f.player->dropClients();
    // The second 30 shows that the delay is capped and does not go on to double.
    QTRY_VERIFY_WITH_TIMEOUT(log.count("Scheduling background reconnect in 30s") >= 2, 20000);
    QStringList delays;
    for (const QString& line : log.lines()) {
      const int at = line.indexOf("Scheduling background reconnect in ");
      // 35 is the length of the searched text, and the cut at the first "s" leaves the number:
      // "16s" gives "16".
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
    // Leaves time for a second signal of the same loss, which would raise the count to 2.
    QTest::qWait(50);
    QCOMPARE(log.count("Connection lost triggered"), 1);
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
  }

  // Letting go of a channel whose peer has gone writes nothing into it: Qt warns about a dead descriptor
  // when a close frame is sent after the peer closed the connection.
  void lostChannelIsLetGoQuietly_data() {
    QTest::addColumn<bool>("withCloseFrame");
    QTest::newRow("dropped") << false;
    QTest::newRow("closed") << true;
  }
  void lostChannelIsLetGoQuietly() {
    QFETCH(bool, withCloseFrame);
    LogRecorder log;
    QVERIFY(f.connectTo(f.addPlayer()));
    if (withCloseFrame) {
      f.player->closeClients();
    } else {
      f.player->dropClients();
    }
    QTRY_COMPARE(log.count("Connection lost triggered"), 1);
    QTRY_COMPARE(f.player->clientCount(), 0);
    QCOMPARE(log.count("QSocketNotifier"), 0);
  }

  // One lost-link handling per lock period: a link that comes back and drops again within it is not
  // handled a second time; once the lock is released the next drop is.
  void oneLostLinkHandlingPerLockPeriod() {
    Timings::current().reconnectLockMs = 2000;  // the reconnect, 100 ms after the drop, is well within it
    LogRecorder log;
    QVERIFY(f.connectTo(f.addPlayer()));
    QTRY_VERIFY(f.connectivity->listening());
    QSignalSpy lost(f.link(), &WebsocketController::linkLost);
    f.connectivity->change({"none"});
    QTRY_COMPARE(lost.count(), 1);
    QTRY_VERIFY(f.link()->isConnected());
    f.connectivity->change({"none"});
    QTRY_COMPARE(log.count("Reconnect lock is active, ignoring duplicate connection lost event."), 1);
    QCOMPARE(lost.count(), 1);
    QTRY_COMPARE(log.count("Reconnect lock released. Ready for new connections."), 1);
    f.connectivity->change({"none"});
    QTRY_COMPARE(lost.count(), 2);
    QVERIFY(!f.link()->isConnected());
  }

  void silenceGuardOnlyWhilePlaying_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("lost");
    QTest::newRow("playing") << "play" << 100.0 << 10.0 << true;
    QTest::newRow("paused") << "pause" << 100.0 << 10.0 << false;
    QTest::newRow("playing, no duration") << "play" << 0.0 << 0.0 << false;
  }
  void silenceGuardOnlyWhilePlaying() {
    QFETCH(QString, state);
    QFETCH(double, duration);
    QFETCH(double, position);
    QFETCH(bool, lost);
    f.setUp(0.01);
    LogRecorder log;
    f.player->setPositionIntervalMs(3600 * 1000);
    QVERIFY(f.connectTo(f.addPlayer()));
    auto* data = Registry::instance().find<ServerDataController>();
    f.player->sendText(QStringLiteral(R"({"durationchanged":%1})").arg(duration, 0, 'f', 1));
    f.player->sendText(QStringLiteral(R"({"positionchanged":%1})").arg(position, 0, 'f', 1));
    f.player->sendText(QStringLiteral(R"({"playstatechanged":"%1"})").arg(state));
    QTRY_COMPARE(data->playState(), protocol::playStateFromText(state));
    QCOMPARE(data->duration(), duration);
    QSignalSpy lostLinks(f.link(), &WebsocketController::linkLost);
    f.player->setAnswering(false);
    f.player->clearRecords();
    const Timings& t = Timings::current();
    if (lost) {
      QVERIFY(lostLinks.wait(t.silenceGuardMs * 4 + 5000));
      QCOMPARE(log.count("No inbound traffic for 30 s while playing"), 1);
    } else {
      // Pings keep going out long past the guard's limit, and the link stays.
      QTRY_VERIFY_WITH_TIMEOUT(pings() * t.pingMs > 3 * t.silenceGuardMs, t.silenceGuardMs * 20 + 5000);
      QCOMPARE(lostLinks.count(), 0);
      QVERIFY(f.link()->isConnected());
    }
  }

  // Frames are read beside the UI thread and applied on it in the order they came, also when the player
  // closes right after them: the close is handled after the frames before it. A frame that is no JSON
  // object is dropped on the reader thread and never reaches the UI thread.
  void framesAreReadBesideTheUiThreadInOrder() {
    QVERIFY(f.connectTo(f.addPlayer()));
    // The connect-time requests are out (a write into the closed link would end it before the frames).
    QTRY_VERIFY(textFrames().size() >= initialRequestTexts(QString()).size());
    QTest::qWait(50);
    LogRecorder log;
    auto* data = Registry::instance().find<ServerDataController>();
    QList<int> volumes;
    QObject context;
    data->volumePercent.onChange(&context, [&](int v) { volumes << v; });
    connect(f.link(), &WebsocketController::linkLost, &context, [&] { volumes << -1; });
    QList<int> expected;
    f.player->sendText(QStringLiteral("{not json"));
    f.player->sendText(QStringLiteral("[1, 2]"));
    for (int v = 1; v <= 200; ++v) {
      f.player->sendText(QStringLiteral(R"({"cuvol":%1})").arg(v));
      expected << v;
    }
    f.player->closeClients();
    expected << -1;
    QTRY_VERIFY(volumes.contains(-1));
    QCOMPARE(volumes.mid(0, expected.size()), expected);
    QCOMPARE(log.count("WebSocket message error"), 2);
    QCOMPARE(log.countOffUiThread("WebSocket message error"), 2);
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
    // The first back-off step is 2 units, so a reconnect scheduled by mistake would show up as a
    // client within 3.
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
    QVERIFY(!f.link()->sendCommandToPlayer("{'send':{'cmd':'play'}}"));
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
    QVERIFY(!f.link()->sendData(QStringLiteral("{\"x\":1}")));
  }

  void sendsReportWhetherTheFrameWentOut() {
    QVERIFY(f.connectTo(f.addPlayer()));
    QVERIFY(f.link()->sendCommandToPlayer("{'send':{'cmd':'play'}}"));
    QVERIFY(f.link()->sendData(QStringLiteral("{\"x\":1}")));
    QVERIFY(f.link()->sendData(QByteArray(512, '\x01')));
    QTRY_VERIFY(f.player->receivedTextFrames().contains("{'send':{'cmd':'play'}}"));
    f.link()->wsLogout();
    QVERIFY(!f.link()->sendData(QByteArray(512, '\x01')));
  }

  // A command that the link took while up reaches the player at most once, also when the channel ends
  // while the command still sits in the socket's own buffer: a next link to that player soon after sends
  // it. One that had left the socket just before the drop is not sent again; a logout drops what was kept,
  // and so does a link that comes back too late. "poweroff" and admin commands are never kept.
  void commandLeftInTheSocketReachesThePlayerOnce_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("expected");
    QTest::newRow("silent reconnect") << "play" << "reconnect" << 1;
    QTest::newRow("logout, then connect again") << "play" << "logout" << 0;
    QTest::newRow("last byte out just before the drop") << "play" << "drain" << 1;
    QTest::newRow("link back after the keep time") << "play" << "late" << 0;
    QTest::newRow("poweroff") << "poweroff" << "reconnect" << 0;
    QTest::newRow("command with the admin key") << "admin key" << "reconnect" << 0;
    QTest::newRow("admin page command") << "admin page" << "reconnect" << 0;
  }
  void commandLeftInTheSocketReachesThePlayerOnce() {
    QFETCH(QString, command);
    QFETCH(QString, between);
    QFETCH(int, expected);
    LogRecorder log;
    Timings& t = Timings::current();
    if (between != "late") t.keptCommandMaxAgeMs = Timings().keptCommandMaxAgeMs;  // slow machines too
    t.pingMs = 600000;  // nothing but the test's own frames follows the stranded command
    LoopbackRelay relay(f.player->wsPort());
    QVERIFY(relay.listen());
    auto item = f.addRecord("Relayed Player", "127.0.0.1", QString::number(relay.port()));
    QVERIFY(f.connectAndSettle(item));
    const QString delivered = QStringLiteral("{'send':{'cmd':'play'}}");
    QVERIFY(f.link()->sendCommandToPlayer(delivered));
    QVERIFY(f.flushToPlayer());

    // The player stops reading: once the system's buffers are full the socket keeps bytes of its own.
    relay.stall();
    QWebSocket* channel = f.link()->channel();
    QVERIFY(channel);
    const QByteArray chunk(64 * 1024, '\x01');
    for (int i = 0; i < 2000 && channel->bytesToWrite() == 0; ++i) {
      QVERIFY(f.link()->sendData(chunk));
      channel->flush();
    }
    QVERIFY(channel->bytesToWrite() > 0);
    const QString key = f.storage->settings().adminKey;
    QString stranded = QStringLiteral("{'send':{'cmd':'pause'}}");
    if (command == "poweroff") stranded = cmd::powerOff(key);
    if (command == "admin key") stranded = cmd::downloadList(key);
    if (command == "admin page") {
      stranded = QStringLiteral("{'sessionstart': 'on'}");
      QVERIFY(f.link()->sendAdminCommand(stranded));
    } else {
      QVERIFY(f.link()->sendCommandToPlayer(stranded));
    }

    QSignalSpy lost(f.link(), &WebsocketController::linkLost);
    QSignalSpy up(f.link(), &WebsocketController::linkUp);
    if (between == "drain") {
      // Everything leaves the socket and reaches the player, then the link drops at once.
      relay.resume();
      QTRY_VERIFY_WITH_TIMEOUT(channel->bytesToWrite() == 0 && textFrames().contains(stranded), 20000);
    }
    if (between == "late") f.player->setRefuseUpgrade(true);
    relay.drop();
    QVERIFY(lost.wait(5000));
    if (between == "logout") {
      f.link()->wsLogout();
      QVERIFY(f.connectAndSettle(item));
    } else {
      if (between == "late") {
        QTest::qWait(3 * t.keptCommandMaxAgeMs);
        f.player->setRefuseUpgrade(false);
      }
      QVERIFY(up.wait(10000));
    }
    QVERIFY(f.flushToPlayer());
    QCOMPARE(int(textFrames().count(delivered)), 1);
    QCOMPARE(int(textFrames().count(stranded)), expected);
    if (between == "late") QCOMPARE(log.count("kept command(s) dropped: older than"), 1);
  }

  // A player that stops reading while the remote goes on sending: once more than the bound has waited
  // unsent for the whole stall period the link counts as lost, and the reconnect that follows is read
  // again.
  void playerThatStopsReadingEndsTheLink() {
    LogRecorder log;
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    QSignalSpy lost(f.link(), &WebsocketController::linkLost);
    f.player->stopReading();
    QWebSocket* channel = f.link()->channel();
    QVERIFY(channel);
    const QByteArray chunk(64 * 1024, '\x01');
    // Well past the bound: what the system still takes later must not bring it back below.
    const qint64 past = Outbox::kStalledBytes + 2 * 1024 * 1024;
    for (int i = 0; i < 4000 && channel->bytesToWrite() <= past; ++i) QVERIFY(f.link()->sendData(chunk));
    QVERIFY(channel->bytesToWrite() > past);
    QVERIFY(lost.wait(Timings::current().unsentStallMs * 4 + 5000));
    QCOMPARE(log.count("assuming a dead link"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 10000);
    QVERIFY(f.flushToPlayer());
  }

  // While the QR pairing page is shown nothing but the pairing connects: neither a lost link's background
  // reconnect nor the connect on a return to the app. Once the page is left, a lost link's reconnects go
  // on; a connect that never got up is not retried at all.
  void onlyThePairingConnectsOnTheQrPage_data() {
    QTest::addColumn<bool>("wasUp");
    QTest::newRow("link lost") << true;
    QTest::newRow("start-up connect failed") << false;
  }
  void onlyThePairingConnectsOnTheQrPage() {
    QFETCH(bool, wasUp);
    auto item = f.addPlayer();
    if (wasUp) {
      QVERIFY(f.connectTo(item));
      QSignalSpy lost(f.link(), &WebsocketController::linkLost);
      f.player->dropClients();
      QVERIFY(lost.wait());
    } else {
      QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
      f.player->setRefuseUpgrade(true);
      f.link()->currentServer.set(item);
      f.link()->onCheckAndConnect(false);
      QVERIFY(reports.wait(8000));
      f.player->setRefuseUpgrade(false);
    }
    QTRY_COMPARE(f.player->clientCount(), 0);
    f.tablet->setSelectedMenuIndex(toIndex(PageId::QrScan));
    Registry::instance().lazyPut<LifeCycleController>();
    QVERIFY(Registry::instance().find<LifeCycleController>());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    const int backoffSecondMs = Timings::current().backoffSecondMs;
    QTest::qWait(backoffSecondMs * 8);  // past the first reconnect delays
    QVERIFY(!f.link()->isConnected());
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::QrScan));
    QCOMPARE(f.player->clientCount(), 0);

    f.tablet->setSelectedMenuIndex(toIndex(PageId::Connection));
    if (wasUp) {
      QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 10000);
    } else {
      QTest::qWait(backoffSecondMs * 8);
      QVERIFY(!f.link()->isConnected());
    }
  }

  void networkComesBackOnceInTwoSeconds() {
    f.setUp(0.5);  // the cooldown is 1 s here
    LogRecorder log;
    f.addPlayer();
    (void)f.link();
    // A change sent before the link listens would be lost.
    QTRY_VERIFY(f.connectivity->listening());
    // Two changes in quick succession fall into one cooldown and must trigger a single automatic
    // connect. The test sets no current player, so the link has to find the stored record itself.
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
    // The logged skip proves that the change was received, so the missing connection below is a
    // decision and not a delay.
    QTRY_VERIFY(log.count("Skipping wsConnect: QR Scan Screen is active.") == 1);
    QVERIFY(!f.link()->isConnected());
  }

  void startsConnectedWhenTheNetworkIsUp() {
    // Must be set before the link starts to listen, since no change() follows that could deliver
    // the network state.
    f.connectivity->setDeliverOnListen(true);
    f.addPlayer();
    (void)f.link();
    QTRY_VERIFY_WITH_TIMEOUT(f.link()->isConnected(), 8000);
  }

  // Tapping player B while A's connect is under way: A's series is overtaken and ends without a sound,
  // whatever it was waiting for; B gets one channel and one series of initial requests.
  void anotherPlayerOvertakesTheSeries_data() {
    QTest::addColumn<int>("attempt");
    QTest::newRow("during attempt 1") << 1;
    QTest::newRow("during attempt 3") << 3;
  }
  void anotherPlayerOvertakesTheSeries() {
    QFETCH(int, attempt);
    Timings::current().connectReadyTimeoutMs = 1500;  // room to tap while an attempt waits
    LogRecorder log;
    FakePlayer* b = f.startOtherPlayer();
    QVERIFY(b);
    f.addPlayer("A");
    auto itemB = f.addRecord("B", "127.0.0.2", QString::number(b->wsPort()));
    f.player->setAcceptDelayMs(60000);  // A holds every upgrade far beyond the readiness limit
    int open = 0;
    int mostOpen = 0;
    QObject scope;  // the counters below live as long as this test
    for (FakePlayer* p : {f.player.get(), b}) {
      connect(p, &FakePlayer::clientConnected, &scope, [&] { mostOpen = std::max(mostOpen, ++open); });
      connect(p, &FakePlayer::clientDisconnected, &scope, [&] { --open; });
    }
    QSignalSpy bConnects(b, &FakePlayer::clientConnected);
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    // The connection page as the page table builds it.
    std::unique_ptr<QWidget> built(pageEntryFor(toIndex(PageId::Connection)).build(nullptr));
    auto& page = *qobject_cast<LoginScreen*>(built.get());
    page.tapTile(0);
    const QString attemptLine = QStringLiteral("Connecting WS Fast Mode (Attempt %1)").arg(attempt);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(attemptLine) == 1 && f.player->pendingConnectionCount() == 1, 10000);
    page.tapTile(1);
    QTRY_VERIFY(f.link()->isConnected());
    QTRY_COMPARE(f.player->pendingConnectionCount(), 0);  // A's socket is closed
    QTRY_VERIFY(withoutPings(b->receivedTextFrames()).size() >= 14);
    QVERIFY(f.link()->isConnected());
    QCOMPARE(f.link()->currentServer().get(), itemB.get());
    // The answers bring follow-up requests; the connect-time series itself goes out once.
    const QStringList frames = withoutPings(b->receivedTextFrames());
    const QStringList expected = initialRequestTexts(f.storage->settings().adminKey);
    QCOMPARE(frames.mid(0, expected.size()), expected);
    for (const QString& request : expected) QCOMPARE(frames.count(request), 1);
    QCOMPARE(bConnects.count(), 1);
    QCOMPARE(mostOpen, 1);
    QCOMPARE(f.player->clientCount(), 0);
    QCOMPARE(reports.count(), 0);
  }

  void logoutDuringTheWaitAfterAFailedProbe() {
    Timings::current().probeFailedWaitMs = 1000;  // long enough to log out in the middle of it
    LogRecorder log;
    auto item = f.addPlayer();
    f.storage->settings.edit().tvmodePort = QString::number(LinkFixture::closedPort());
    f.storage->settings.refresh();
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    f.link()->currentServer.set(item);
    f.link()->onCheckAndConnect(false);
    QTRY_COMPARE(log.count("Network route not verified yet. Waiting 1 second..."), 1);
    f.link()->wsLogout();
    // Whatever the wait would have started reports within a few of its lengths.
    QVERIFY(!reports.wait(3 * Timings::current().probeFailedWaitMs));
    QCOMPARE(log.count("wsConnect =>"), 0);
    QVERIFY(f.link()->isTornDown());
    QVERIFY(!f.link()->isConnecting());
    QVERIFY(!f.link()->isReconnectScheduled());
    QVERIFY(f.player->frames().isEmpty());
  }

  void returningToTheAppReconnects() {
    QVERIFY(f.connectTo(f.addPlayer()));
    Timings::current().backoffSecondMs = 600000;  // the background reconnect stays far away
    Registry::instance().lazyPut<LifeCycleController>();
    QVERIFY(Registry::instance().find<LifeCycleController>());
    LogRecorder log;
    QSignalSpy lost(f.link(), &WebsocketController::linkLost);
    QSignalSpy reports(f.link(), &WebsocketController::connectionFailed);
    f.player->dropClients();
    QVERIFY(lost.wait());
    QTRY_COMPARE(f.player->clientCount(), 0);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QTRY_VERIFY(f.link()->isConnected());
    QCOMPARE(f.player->clientCount(), 1);
    QCOMPARE(log.count("Background reconnect attempt"), 0);
    QCOMPARE(reports.count(), 0);
  }

  void lostNetworkIsALostLink() {
    QVERIFY(f.connectTo(f.addPlayer()));
    // The player itself keeps running; the report of no network is enough to drop the link and
    // schedule a reconnect.
    f.connectivity->change({"none"});
    QTRY_VERIFY(!f.link()->isConnected());
    QVERIFY(f.link()->isReconnectScheduled());
  }

  // The real periods, as the app runs them (tests scale them all down).
  void realPeriods_data() {
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    const Timings t;
    QTest::newRow("ping") << t.pingMs << 3000;
    QTest::newRow("silence guard") << t.silenceGuardMs << 30000;
    QTest::newRow("readiness") << t.connectReadyTimeoutMs << 2000;
    QTest::newRow("retry gap") << t.connectRetryGapMs << 1000;
    QTest::newRow("attempts") << t.connectAttempts << 3;
    QTest::newRow("shortest back-off") << ReconnectPolicy::kBackoffMinSeconds * t.backoffSecondMs << 2000;
    QTest::newRow("longest back-off") << ReconnectPolicy::kBackoffMaxSeconds * t.backoffSecondMs << 30000;
    QTest::newRow("lost-link lock") << t.reconnectLockMs << 1000;
    QTest::newRow("auto-connect cooldown") << t.autoConnectCooldownMs << 2000;
    QTest::newRow("network event delay") << t.networkEventDelayMs << 300;
    QTest::newRow("probe /api/info") << t.probeInfoTimeoutMs << 1500;
    QTest::newRow("probe /remoteapp/") << t.probeLegacyTimeoutMs << 1200;
    QTest::newRow("wait after a failed probe") << t.probeFailedWaitMs << 1000;
    QTest::newRow("discovery, saved player") << t.discoveryInfoTimeoutMs << 1500;
    QTest::newRow("discovery, network pass") << t.discoveryNetworkInfoTimeoutMs << 1800;
    QTest::newRow("discovery, older player") << t.discoveryLegacyTimeoutMs << 1200;
  }
  void realPeriods() {
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
  }
};

QTEST_MAIN(TestLink)
#include "tst_link.moc"
