// The dispatcher on its own: frames go straight to the link's frame handler (no socket), and the state
// they leave behind is read from the controllers.
#include "link_fixture.h"

#include "core/commands/link_commands.h"
#include "core/routes/app_pages.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/artists/artists_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/sessionend/sessionend_screen.h"
#include "shared/widgets/confirm_poweroff.h"

#include "features/tvshow/tevlora_controller.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

class TestDispatcher : public QObject {
  Q_OBJECT
  LinkFixture f;
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }
  void frame(const QString& text) { f.link()->handleTextFrame(text); }

 private slots:
  void init() { f.setUp(); }
  void cleanup() { f.tearDown(); }

  // Each row: a frame, then the state it must leave (volume%, mute, repeat, play state, duration, position).
  void playerState_data() {
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("volumePercent");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("playState");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("error");
    QTest::newRow("volume rounds half away from zero")
        << QStringList{R"({"cuvol":49.5})"} << 50 << false << "None" << "stop" << 0.0 << 0.0 << false;
    QTest::newRow("wrong type stops the frame, earlier rows stay")
        << QStringList{R"({"cuvol":30,"cumute":"yes","curepeat":"All"})"} << 30 << false << "None" << "stop" << 0.0
        << 0.0 << true;
    QTest::newRow("table order, not frame order")
        << QStringList{R"({"curepeat":"All","cumute":"yes"})"} << 0 << false << "None" << "stop" << 0.0 << 0.0 << true;
    QTest::newRow("repeat takes any value's text form")
        << QStringList{R"({"curepeat":1,"cumute":true})"} << 0 << true << "1" << "stop" << 0.0 << 0.0 << false;
    QTest::newRow("duration then position")
        << QStringList{R"({"durationchanged":120.0})", R"({"positionchanged":30})"} << 0 << false << "None" << "play"
        << 120.0 << 30.0 << false;
    QTest::newRow("position past the duration")
        << QStringList{R"({"duration":120})", R"({"positionchanged":130})"} << 0 << false << "None" << "play" << 130.0
        << 130.0 << false;
    QTest::newRow("play state of the frame outlives its position report")
        << QStringList{R"({"positionchanged":10,"playstatechanged":"pause","durationchanged":100})"} << 0 << false
        << "None" << "pause" << 100.0 << 10.0 << false;
    QTest::newRow("not json") << QStringList{"{nope"} << 0 << false << "None" << "stop" << 0.0 << 0.0 << true;
    QTest::newRow("not an object") << QStringList{"[1,2]"} << 0 << false << "None" << "stop" << 0.0 << 0.0 << true;
    QTest::newRow("null values are absent")
        << QStringList{R"({"cuvol":null,"cumute":null})"} << 0 << false << "None" << "stop" << 0.0 << 0.0 << false;
    QTest::newRow("unknown keys ignored") << QStringList{R"({"whatever":{"x":1},"cuvol":7})"} << 7 << false << "None"
                                          << "stop" << 0.0 << 0.0 << false;
  }
  void playerState() {
    QFETCH(QStringList, frames);
    QFETCH(int, volumePercent);
    QFETCH(bool, mute);
    QFETCH(QString, repeat);
    QFETCH(QString, playState);
    QFETCH(double, duration);
    QFETCH(double, position);
    QFETCH(bool, error);
    LogRecorder log;
    for (const QString& text : frames) frame(text);
    QCOMPARE(data()->volumePercent(), volumePercent);
    QCOMPARE(data()->isMute(), mute);
    QCOMPARE(data()->repeatMode(), repeat);
    QCOMPARE(data()->playState(), playState);
    QCOMPARE(data()->duration(), duration);
    QCOMPARE(data()->position(), position);
    QCOMPARE(log.count("WebSocket message error: ") > 0, error);
  }

  void volumeFraction() {
    frame(R"({"cuvol":49.5})");
    QCOMPARE(data()->volume(), 0.495);
  }

  void numberKinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    QTest::newRow("equalizer reals") << R"({"geteq":[[0,0],12.0,0.0]})" << true;
    QTest::newRow("tempo written as an integer") << R"({"geteq":[[0,0],12,0]})" << false;
    QTest::newRow("key written as an integer") << R"({"geteq":[[0,0],13.0,0]})" << false;
  }
  void numberKinds() {
    QFETCH(QString, text);
    QFETCH(bool, applied);
    auto* eq = Registry::instance().find<EqualizerController>();
    eq->equalizer.edit().tempo = 5.0;
    frame(text);
    QCOMPARE(eq->equalizer().tempo == 5.0, !applied);
  }

  void sessionEndedIntegerTimeIsRequired() {
    LogRecorder log;
    frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":10.0,"showhide":true,"sessionend":true}})");
    QVERIFY(log.count("WebSocket message error: ") == 1);
    QVERIFY(!Registry::instance().find<AdminController>()->isSessionEnded());
  }

  void librariesAndExclusion() {
    frame(R"({"getlibraries":[[1,"Movies","Video"],[2,"Songs","audio"],[3,"x"],[4,"ADULT films","video"]]})");
    QCOMPARE(data()->videoLibraries().size(), 1);
    QCOMPARE(data()->videoLibraries().first().name, QString("Movies"));
    QCOMPARE(data()->videoLibraries().first().kind, QString("Video"));  // commands keep the player's spelling
    QCOMPARE(data()->audioLibraries().size(), 1);
  }

  void emptyQueueMessage() {
    frame(R"({"getplaylistitems":{}})");
    QCOMPARE(data()->playlist().items.size(), 0);
    QVERIFY(!data()->playlist().randomMode);
    QCOMPARE(data()->currentIndex(), 1);
  }

  void artistsPageReplacesOrAppends() {
    auto* artists = Registry::instance().find<ArtistsController>();
    frame(R"({"artists":{"artists":[{"artist_id":1,"libid":2,"artist_name":"A","artist_photo":0}],
              "limitpageindex":0,"currentpage":1,"totalpage":2}})");
    frame(R"({"artists":{"artists":[{"artist_id":3,"libid":2,"artist_name":"B","artist_photo":0},
              {"artist_id":4,"libid":2,"artist_name":"xxx stuff","artist_photo":0}],
              "limitpageindex":10,"currentpage":2,"totalpage":2}})");
    QCOMPARE(artists->artists().list.size(), 2);
    QCOMPARE(artists->artists().currentpage, 2);
  }

  void tvFilesSendTheGroupRequestOnlyInRange() {
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->clearRecords();
    frame(R"({"gettvshowfilev3":[{"filename":"tv.m3u","groupdata":[["News",3]]}]})");
    QTRY_VERIFY(f.player->receivedTextFrames().contains("{'gettvshowitemsv3':['tv.m3u', 'News', '']}"));
    f.player->clearRecords();
    Registry::instance().find<TevloraController>()->fileIndex.set(5);
    frame(R"({"gettvshowfilev3":[{"filename":"tv.m3u","groupdata":[["News",3]]}]})");
    QTest::qWait(100);
    QVERIFY(!f.player->receivedTextFrames().join('\n').contains("gettvshowitemsv3"));
  }

  void sessionRoute_data() {
    QTest::addColumn<bool>("admin");
    QTest::addColumn<QString>("route");
    QTest::newRow("user leaves for the session end") << false << AppPages::kEndSession;
    QTest::newRow("admin stays") << true << AppPages::kMain;
  }
  void sessionRoute() {
    QFETCH(bool, admin);
    QFETCH(QString, route);
    Navigator navigator(AppPages::pages());
    navigator.replace(AppPages::kMain);
    f.storage->settings.edit().isAdminUser = admin;
    f.tablet->setSelectedMenuIndex(3);
    f.tablet->setSelectedMenuIndex(10);
    frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":true}})");
    QCOMPARE(navigator.currentRoute(), route);
    QVERIFY(Registry::instance().find<AdminController>()->isSessionEnded());
    if (!admin) {
      QCOMPARE(f.tablet->selectedMenuIndex(), 3);  // the main screen reopens on the last regular page
      QVERIFY(qobject_cast<SessionEndScreen*>(navigator.currentPage()));
      if (const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        navigator.resize(1280, 720);
        navigator.currentPage()->resize(1280, 720);
        QTest::qWait(400);  // the route fades in
        navigator.currentPage()->grab().save(dir + "/session_end.png");
      }
      frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":false}})");
      QCOMPARE(navigator.currentRoute(), AppPages::kMain);
    }
  }

  void acceptedAdminCheckLeavesTheSessionEnd() {
    Navigator navigator(AppPages::pages());
    navigator.replace(AppPages::kMain);
    frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":true}})");
    QCOMPARE(navigator.currentRoute(), AppPages::kEndSession);
    frame(R"({"chkadmin":true})");
    QVERIFY(f.storage->settings().isAdminUser);
    QCOMPARE(navigator.currentRoute(), AppPages::kMain);
  }

  void refusedAdminCheckResetsSettingsButKeepsThePort() {
    f.storage->settings.edit().pageSize = "50";
    const QString port = f.storage->settings().tvmodePort;
    frame(R"({"chkadmin":false})");
    QCOMPARE(f.storage->settings().pageSize, QString("10"));
    QCOMPARE(f.storage->settings().tvmodePort, port);
    QVERIFY(!f.storage->settings().isAdminUser);
  }

  void reminderOnceWhileOpen() {
    frame(R"({"ssreminder":5})");
    QVERIFY(Overlay::instance().isDialogOpen());
    QDialog* first = Overlay::instance().topDialog();
    auto* message = first->findChild<QLabel*>("reminderMessage");
    QVERIFY(message);
    QCOMPARE(message->text(), QString::fromUtf8("သင့်ရဲ့ Session သက်တမ်းကုန်ဆုံးဖို့ 5 မိနစ်သာ လိုပါတော့တယ်။"));
    frame(R"({"ssreminder":4})");
    QCOMPARE(Overlay::instance().topDialog(), first);
    QTest::mouseClick(first->findChild<QPushButton*>("reminderUnderstood"), Qt::LeftButton);
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
  }

  void powerOffAsksFirst_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("sent");
    QTest::newRow("yes") << "powerOffYes" << true;
    QTest::newRow("no") << "powerOffNo" << false;
  }
  void powerOffAsksFirst() {
    QFETCH(QString, button);
    QFETCH(bool, sent);
    QVERIFY(f.connectTo(f.addPlayer()));
    f.player->clearRecords();
    QWidget context;
    context.resize(800, 600);
    confirmPoerOff(&context, [this] { f.link()->sendCommandToPlayer(cmd::powerOff("k'ey")); });
    QDialog* dialog = Overlay::instance().topDialog();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    if (sent) {
      QTRY_VERIFY(f.player->receivedTextFrames().contains("{'poweroff':'key'}"));
    } else {
      QTest::qWait(100);
      QVERIFY(!f.player->receivedTextFrames().contains("{'poweroff':'key'}"));
    }
  }

  void serverOffWinsOverEverythingElse() {
    QVERIFY(f.connectTo(f.addPlayer()));
    frame(R"({"cuvol":50,"servermessage":"serveroff"})");
    QCOMPARE(data()->volumePercent(), 0);
    QVERIFY(f.link()->isTornDown());
  }
};

QTEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
