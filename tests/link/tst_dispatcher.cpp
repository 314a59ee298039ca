// The dispatcher on its own: frames go straight to the link's frame handler (no socket), and the state
// they leave behind is read from the controllers.
#include "link_fixture.h"

#include "core/commands/link_commands.h"
#include "core/protocol/bounds.h"
#include "core/routes/app_pages.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/wifi_connect_controller.h"
#include "features/artists/artists_controller.h"
#include "features/emoji/emoji_message_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/networkdrive/network_drive_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "features/sessionend/sessionend_screen.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/vidlane/yt_controller.h"
#include "shared/widgets/confirm_poweroff.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/step_control.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// A JSON list of n copies of element.
QString listOf(const QString& element, int n) {
  QStringList elements;
  elements.reserve(n);
  for (int i = 0; i < n; ++i) elements << element;
  // A plain text join, so element must be valid JSON by itself; n = 0 gives "[]". The single
  // bracket at each end lets a row splice two lists with chopped(1) and mid(1).
  return "[" + elements.join(',') + "]";
}

// nested(3) gives "[[[]]]". Only these lists are counted in depth: an object around them adds one
// more level.
QString nested(int depth) { return QString(depth, '[') + QString(depth, ']'); }

}  // namespace

// Qt Test runs init() and cleanup() around every data row as well, so no row sees state left by
// another. Tests of state alone only call frame(); tests of what the remote sends connect to the
// fake player first and read the text frames it received.
class TestDispatcher : public QObject {
  Q_OBJECT
  LinkFixture f;
  // Looked up on each call rather than kept, because f.setUp() builds the controllers anew for
  // every row and a stored pointer would go stale.
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }
  // A direct call with no event loop in between, so a test can compare the state on the very next
  // line. Only what travels over the socket, or a dialog that closes, has to be waited for with
  // QTRY_VERIFY.
  void frame(const QString& text) { f.link()->handleTextFrame(text); }

  // A short text of the state a row of the table fills.
  static QString read(const QString& what) {
    // Branches with several fields return their own text; the others fill parts, which the last
    // line joins with commas. A name that no branch knows gives an empty text, so a misspelt probe
    // would still match a row that expects "".
    Registry& r = Registry::instance();
    auto* data = r.find<ServerDataController>();
    QStringList parts;
    if (what == u"flyingText") {
      const FlyingTextData& t = r.find<AdminController>()->flyingText();
      return QStringLiteral("isShow=%1 animation=%2 randomColor=%3 templates=%4")
          .arg(int(t.isShow))
          .arg(int(t.animation))
          .arg(int(t.randomColor))
          .arg(t.templates.size());
    }
    if (what == u"keyboards") {
      for (const Json& layout : data->keyboards()) parts << textForm(layout["name"]);
    } else if (what == u"collections") {
      // An entry without a filename reads as an empty name but still adds its comma: "Party,"
      // stands for two kept entries.
      const PlaylistCollection& c = data->playlistCollection();
      for (qsizetype i = 0; i < c.collections.size(); ++i) parts << c.name(i);
    } else if (what == u"collectionItems") {
      for (const Json& row : data->collectionItems()) parts << textForm(row[0]);
    } else if (what == u"favorites") {
      for (const MediaRowPtr& row : data->favoriteItems()) parts << row->title();
    } else if (what == u"libraryItems") {
      for (const MediaRowPtr& row : data->libraryItems()) parts << row->title();
    } else if (what == u"emoji") {
      const EmojiMessageModel& m = r.find<EmojiMessageController>()->emojiMessage();
      return QStringLiteral("emoji=%1 message=%2").arg(m.emoji.size()).arg(m.message.size());
    } else if (what == u"downloads") {
      const Json& list = r.find<YtController>()->ytDownloadItems().ytdownloadlist;
      return QStringLiteral("isadmin=%1 pending=%2")
          .arg(dumpJson(list["isadmin"]))
          .arg(list["pending"].size());
    } else if (what == u"wifi") {
      auto* wifi = r.find<WifiConnectController>();
      return wifi->networks().join(',') + " connected=" + wifi->connectedSsid();
    } else if (what == u"audioDevices") {
      auto* audio = r.find<AudioDeviceController>();
      for (const AudioDeviceInfo& d : audio->devices()) parts << d.label;
      return audio->currentDevice() + ": " + parts.join(',');
    } else if (what == u"networkFiles") {
      const Json& listing = r.find<NetworkDriveController>()->networkFiles().getnetworkfiles;
      // An entry without a name adds an empty part, so it stays visible in the result as a
      // trailing comma instead of vanishing.
      for (const Json& entry : listing["filelist"])
        parts << (entry.contains("name") ? textForm(entry["name"]) : "");
      return textForm(listing["root"]) + "|" + parts.join(',');
    } else if (what == u"libraries") {
      QStringList audio;
      // Video names stand before the "|" and audio names after it, so a library sorted into the
      // wrong list changes the text.
      for (const LibraryRow& l : data->videoLibraries()) parts << l.name;
      for (const LibraryRow& l : data->audioLibraries()) audio << l.name;
      return parts.join(',') + "|" + audio.join(',');
    } else if (what == u"artists") {
      for (const ArtistPtr& a : r.find<ArtistsController>()->artists().list) parts << a->artistName;
    } else if (what == u"equalizer") {
      // The command text is read instead of the model, because only the written form shows whether
      // a band is still 0 or has become 0.0.
      return r.find<EqualizerController>()->seteqCommand();
    }
    return parts.join(',');
  }

 private slots:
  void init() { f.setUp(); }
  void cleanup() { f.tearDown(); }

  // Each row: a frame, then the state it must leave (volume%, mute, repeat, play state, duration, position).
  void playerState_data() {
    // A row holds a list of frames because some states need two in sequence. Where nothing may
    // change, the row spells out the start values: 0, false, "None", Stop, 0.0 and 0.0. The error
    // column says whether at least one message error is logged.
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<int>("volumePercent");
    QTest::addColumn<bool>("mute");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<PlayState>("playState");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("error");
    QTest::newRow("volume rounds half away from zero") << QStringList{R"({"cuvol":49.5})"} << 50 << false
                                                       << "None" << PlayState::Stop << 0.0 << 0.0 << false;
    // The volume is applied first, then the text "yes" for the mute flag raises the error. The
    // repeat mode comes after it and is never read, so it stays "None" while the volume keeps 30.
    QTest::newRow("wrong type stops the frame, earlier rows stay")
        << QStringList{R"({"cuvol":30,"cumute":"yes","curepeat":"All"})"} << 30 << false << "None"
        << PlayState::Stop << 0.0 << 0.0 << true;
    // The repeat mode stands first in the text, but the mute flag is read before it. The error on
    // "yes" therefore leaves "None" in place, which shows that the order of keys in a frame has no
    // effect.
    QTest::newRow("table order, not frame order") << QStringList{R"({"curepeat":"All","cumute":"yes"})"} << 0
                                                  << false << "None" << PlayState::Stop << 0.0 << 0.0 << true;
    QTest::newRow("repeat takes any value's text form")
        << QStringList{R"({"curepeat":1,"cumute":true})"} << 0 << true << "1" << PlayState::Stop << 0.0 << 0.0
        << false;
    // Neither frame names a play state, yet Play is expected: a position report counts as playing.
    QTest::newRow("duration then position")
        << QStringList{R"({"durationchanged":120.0})", R"({"positionchanged":30})"} << 0 << false << "None"
        << PlayState::Play << 120.0 << 30.0 << false;
    // A position beyond the known duration moves the duration up with it: 120 becomes 130, so the
    // position is never larger than the duration.
    QTest::newRow("position past the duration")
        << QStringList{R"({"duration":120})", R"({"positionchanged":130})"} << 0 << false << "None"
        << PlayState::Play << 130.0 << 130.0 << false;
    // The position report alone would give Play, so the frame's own "pause" has to be applied
    // after it. The position 10 also has to survive the duration that arrives in the same frame.
    QTest::newRow("play state of the frame outlives its position report")
        << QStringList{R"({"positionchanged":10,"playstatechanged":"pause","durationchanged":100})"} << 0
        << false << "None" << PlayState::Pause << 100.0 << 10.0 << false;
    QTest::newRow("not json") << QStringList{"{nope"} << 0 << false << "None" << PlayState::Stop << 0.0 << 0.0
                              << true;
    QTest::newRow("not an object") << QStringList{"[1,2]"} << 0 << false << "None" << PlayState::Stop << 0.0
                                   << 0.0 << true;
    // A null for the mute flag is skipped without an error, unlike the text "yes" in the rows
    // above.
    QTest::newRow("null values are absent") << QStringList{R"({"cuvol":null,"cumute":null})"} << 0 << false
                                            << "None" << PlayState::Stop << 0.0 << 0.0 << false;
    QTest::newRow("unknown keys ignored") << QStringList{R"({"whatever":{"x":1},"cuvol":7})"} << 7 << false
                                          << "None" << PlayState::Stop << 0.0 << 0.0 << false;
  }
  void playerState() {
    QFETCH(QStringList, frames);
    QFETCH(int, volumePercent);
    QFETCH(bool, mute);
    QFETCH(QString, repeat);
    QFETCH(PlayState, playState);
    QFETCH(double, duration);
    QFETCH(double, position);
    QFETCH(bool, error);
    // Created after init(), so lines logged during start-up do not count, and before the first
    // frame, so no error is missed.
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
    // The fraction keeps what the percentage rounds off: 49.5 is held as 0.495, while
    // volumePercent() gives 50 for the same frame.
    QCOMPARE(data()->volume(), 0.495);
  }

  void numberKinds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("applied");
    // The list holds the bands, the tempo and the key. The bands are integers in all three rows,
    // so the rows differ only in how tempo and key are written.
    QTest::newRow("equalizer reals") << R"({"geteq":[[0,0],12.0,0.0]})" << true;
    QTest::newRow("tempo written as an integer") << R"({"geteq":[[0,0],12,0]})" << false;
    // The tempo 13.0 is valid here, but the integer key refuses the message as a whole, so the
    // tempo must not change either.
    QTest::newRow("key written as an integer") << R"({"geteq":[[0,0],13.0,0]})" << false;
  }
  void numberKinds() {
    QFETCH(QString, text);
    QFETCH(bool, applied);
    auto* eq = Registry::instance().find<EqualizerController>();
    // No row sends 5.0, so a tempo that is still 5.0 afterwards proves that the message was not
    // applied.
    eq->equalizer.edit().tempo = 5.0;
    frame(text);
    QCOMPARE(eq->equalizer().tempo == 5.0, !applied);
  }

  void sessionEndedIntegerTimeIsRequired() {
    LogRecorder log;
    // The time 10.0 is a real number where an integer is required. The session must not count as
    // ended although sessionend is true, so the fields are not applied one by one.
    frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":10.0,"showhide":true,"sessionend":true}})");
    QVERIFY(log.count("WebSocket message error: ") == 1);
    QVERIFY(!Registry::instance().find<AdminController>()->isSessionEnded());
  }

  void librariesAndExclusion() {
    // Four entries, two kept: the kind is matched without regard to case, the entry without a kind
    // is skipped, and "ADULT films" falls to the exclusion keywords that the settings hold without
    // any change by this test.
    frame(R"({"getlibraries":[[1,"Movies","Video"],[2,"Songs","audio"],[3,"x"],[4,"ADULT films","video"]]})");
    QCOMPARE(data()->videoLibraries().size(), 1);
    QCOMPARE(data()->videoLibraries().first().name, QString("Movies"));
    QCOMPARE(data()->videoLibraries().first().kind, QString("Video"));  // commands keep the player's spelling
    QCOMPARE(data()->audioLibraries().size(), 1);
  }

  void emptyQueueMessage() {
    // An object without any keys is a valid queue message: it means no entries, random mode off
    // and the index 1, not 0.
    frame(R"({"getplaylistitems":{}})");
    QCOMPARE(data()->playlist().items.size(), 0);
    QVERIFY(!data()->playlist().randomMode);
    QCOMPARE(data()->currentIndex(), 1);
  }

  void artistsPageReplacesOrAppends() {
    auto* artists = Registry::instance().find<ArtistsController>();
    frame(R"({"artists":{"artists":[{"artist_id":1,"libid":2,"artist_name":"A","artist_photo":0}],
              "limitpageindex":0,"currentpage":1,"totalpage":2}})");
    // A limitpageindex of 0 replaces the list and 10 appends to it. "xxx stuff" is excluded, so
    // two entries are A from the first page and B from this one; a replaced list would hold B
    // alone.
    frame(R"({"artists":{"artists":[{"artist_id":3,"libid":2,"artist_name":"B","artist_photo":0},
              {"artist_id":4,"libid":2,"artist_name":"xxx stuff","artist_photo":0}],
              "limitpageindex":10,"currentpage":2,"totalpage":2}})");
    QCOMPARE(artists->artists().list.size(), 2);
    QCOMPARE(artists->artists().currentpage, 2);
  }

  // The open file's first group is asked for; a list shorter than the open file's index opens its last
  // file first and asks for that one.
  void tvFilesSendTheGroupRequestOfTheOpenFile() {
    // Settled, not merely connected: the answers to the initial requests must be applied first, or
    // one of them could change the file list or send a request of its own after the records are
    // cleared.
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    f.player->clearRecords();
    frame(R"({"gettvshowfilev3":[{"filename":"tv.m3u","groupdata":[["News",3]]}]})");
    // The last part of the request is the search text, which is empty here;
    // quoteRuleAtTheCallSites() sets one.
    QTRY_VERIFY(f.player->receivedTextFrames().contains("{'gettvshowitemsv3':['tv.m3u', 'News', '']}"));
    f.player->clearRecords();
    auto* tevlora = Registry::instance().find<TevloraController>();
    // Index 5 points past a list of two files, so the last one, index 1, is opened and its first
    // group "Kids" is requested.
    tevlora->fileIndex.set(5);
    frame(R"({"gettvshowfilev3":[{"filename":"a.m3u","groupdata":[["News",3]]},
                                 {"filename":"b.m3u","groupdata":[["Kids",1]]}]})");
    QTRY_VERIFY(f.player->receivedTextFrames().contains("{'gettvshowitemsv3':['b.m3u', 'Kids', '']}"));
    QCOMPARE(tevlora->fileIndex(), 1);
    // The marker goes out after any request of the frame, so once it has arrived a second group
    // request would be in the records too. Without it the count of one could be taken too early.
    QVERIFY(f.flushToPlayer());
    QCOMPARE(f.player->receivedTextFrames().filter("gettvshowitemsv3").size(), 1);
  }

  // The group request's own errors are written as such and the frame goes on with the next keys.
  void tvAutoFetchErrorKeepsTheFrameGoing() {
    LogRecorder log;
    // The filename 7 is a number, so the group request cannot be built. The getytdata key in the
    // same frame must still be read, which its one result shows.
    frame(
        R"({"gettvshowfilev3":[{"filename":7,"groupdata":[["News",3]]}],"getytdata":{"result":[1],"hasmore":true}})");
    QCOMPARE(log.count("Auto-fetch error: "), 1);
    QCOMPARE(log.count("WebSocket message error: "), 0);
    QCOMPARE(Registry::instance().find<YtController>()->ytItems().result.size(), qsizetype(1));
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
    // The order of the two selections matters: 3 is a regular page and 10 is not. Ending on 10
    // makes the later check for 3 prove that the index was put back, not just left alone.
    f.tablet->setSelectedMenuIndex(10);
    frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":true}})");
    QCOMPARE(navigator.currentRoute(), route);
    // The session counts as ended for an admin too; only the change of route depends on the admin
    // flag.
    QVERIFY(Registry::instance().find<AdminController>()->isSessionEnded());
    if (!admin) {
      QCOMPARE(f.tablet->selectedMenuIndex(), 3);  // the main screen reopens on the last regular page
      QVERIFY(qobject_cast<SessionEndScreen*>(navigator.currentPage()));
      // Runs only when the environment variable names a folder. It writes a picture of the page
      // and has no part in the checks.
      if (const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        navigator.resize(1280, 720);
        navigator.currentPage()->resize(1280, 720);
        QTest::qWait(400);  // the route fades in
        navigator.currentPage()->grab().save(dir + "/session_end.png");
      }
      // The way back is tested for the user only, since an admin never left the main route.
      frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":false}})");
      QCOMPARE(navigator.currentRoute(), AppPages::kMain);
    }
  }

  void acceptedAdminCheckLeavesTheSessionEnd() {
    Navigator navigator(AppPages::pages());
    navigator.replace(AppPages::kMain);
    frame(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":true}})");
    QCOMPARE(navigator.currentRoute(), AppPages::kEndSession);
    // An accepted check does two things at once: it stores the admin flag and leads away from the
    // session end, without a new sessioninfo frame.
    frame(R"({"chkadmin":true})");
    QVERIFY(f.storage->settings().isAdminUser);
    QCOMPARE(navigator.currentRoute(), AppPages::kMain);
  }

  void refusedAdminCheckResetsSettingsButKeepsThePort() {
    // Set to a value other than the default "10", so that the reset can be seen.
    f.storage->settings.edit().pageSize = "50";
    // Read before the frame arrives: setUp() stored the fake player's web port here, and the
    // refusal must leave exactly that value while the other settings go back.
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
    // The 5 in the message is the number from the frame, in minutes.
    QCOMPARE(message->text(), QString::fromUtf8("သင့်ရဲ့ Session သက်တမ်းကုန်ဆုံးဖို့ 5 မိနစ်သာ လိုပါတော့တယ်။"));
    // A second reminder while the first is open must not put another dialog on top, so the top
    // dialog is still the same object.
    frame(R"({"ssreminder":4})");
    QCOMPARE(Overlay::instance().topDialog(), first);
    QTest::mouseClick(first->findChild<QPushButton*>("reminderUnderstood"), Qt::LeftButton);
    // One click leaves no dialog open, which also shows that the second reminder did not leave one
    // underneath.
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
    // The call returns while the question is still open, so the test can fetch the dialog and
    // click in it; the command is sent from the callback. The key k'e\y loses its quote and its
    // backslash, which is why the player receives 'key'.
    confirmPoerOff(&context, [this] { f.link()->sendCommandToPlayer(cmd::powerOff("k'e\\y")); });
    QDialog* dialog = Overlay::instance().topDialog();
    QVERIFY(dialog);
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
    if (sent) {
      QTRY_VERIFY(f.player->receivedTextFrames().contains("{'poweroff':'key'}"));
    } else {
      QTRY_VERIFY(!Overlay::instance().isDialogOpen());
      // A missing command can only be trusted once the marker has arrived: one socket keeps the
      // order, so a power-off sent before it would be in the records by then.
      QVERIFY(f.flushToPlayer());
      QVERIFY(!f.player->receivedTextFrames().join('\n').contains("poweroff"));
    }
  }

  // Rows of the table that no other test reads, with the exclusion keyword "hidden" set. Each row: frames,
  // the state read back (see probe) and whether a frame was refused.
  void rows_data() {
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("error");
    // Wraps the single frame text into the list that the frames column expects, and turns the
    // probe name into a QString so that the column types match.
    auto row = [](const char* name, const QString& text, const char* probe, const QString& expected,
                  bool error) {
      QTest::newRow(name) << QStringList{text} << QString(probe) << expected << error;
    };
    row("flying text",
        R"({"flytxt":{"isShow":true,"animation":false,"random_color":true,"templates":[{"name":"a"},{"name":"b"}]}})",
        "flyingText", "isShow=1 animation=0 randomColor=1 templates=2", false);
    // One field of the wrong type refuses the whole message: random_color is true in the frame and
    // still reads 0 afterwards.
    row("flying text flag as text",
        R"({"flytxt":{"isShow":"yes","animation":false,"random_color":true,"templates":[]}})", "flyingText",
        "isShow=0 animation=0 randomColor=0 templates=0", true);
    row("flying text without templates", R"({"flytxt":{"isShow":true,"animation":true,"random_color":true}})",
        "flyingText", "isShow=0 animation=0 randomColor=0 templates=0", true);
    row("keyboards", R"({"kb":[{"name":"ABC","keys":[]},{"name":"123","keys":[]}]})", "keyboards", "ABC,123",
        false);
    // A value of the wrong shape is handled per key: here it is passed over without an error,
    // while an emoji value that is not a list is reported.
    row("keyboards not a list are ignored", R"({"kb":{"name":"ABC"}})", "keyboards", "", false);
    // Exclusion ignores case, so "HIDDEN x" is dropped for the keyword "hidden". The entry that
    // has only an id is kept with an empty name.
    row("collections without excluded names",
        R"({"getplaylistcollection":[{"filename":"Party"},{"filename":"HIDDEN x"},{"id":3}]})", "collections",
        "Party,", false);
    // One entry of the wrong kind refuses the whole list, so "Party" is lost as well. The
    // libraries behave differently: they keep what came before the bad entry.
    row("collection entry not an object", R"({"getplaylistcollection":[{"filename":"Party"},3]})",
        "collections", "", true);
    // The bare text "x" is not a row and is skipped silently; the rows beside it are kept.
    row("collection items as a list", R"({"getcollectionitems":[["One","C:/1"],["Hidden two","C:/2"],"x"]})",
        "collectionItems", "One", false);
    row("collection items nested once", R"({"getcollectionitems":{"getcollectionitems":[["One","a"]]}})",
        "collectionItems", "One", false);
    // The list may be wrapped in objects under its own key more than once, and each wrapper is
    // opened until the list is reached.
    row("collection items nested twice",
        R"({"getcollectionitems":{"getcollectionitems":{"getcollectionitems":[["Two","b"]]}}})",
        "collectionItems", "Two", false);
    row("collection items of another shape", R"({"getcollectionitems":{"rows":[["x"]]}})", "collectionItems",
        "", false);
    // The title is the second cell of a row. An excluded word counts anywhere in it, so "a hidden
    // song" is dropped.
    row("favourites without excluded titles",
        R"({"getfavoriteitems":[[1,"Song",1,"C:/s.mp4",0,"a",1,"b","c"],[2,"a hidden song",1,"p",0,"",1,"",""],"x"]})",
        "favorites", "Song", false);
    row("favourite title not a text", R"({"getfavoriteitems":[[1,5]]})", "favorites", "", true);
    row("emoji and messages", R"({"getemojimsg":{"emoji":[[1,"Smile","x"]],"message":[[1,"Hi"],[2,"Bye"]]}})",
        "emoji", "emoji=1 message=2", false);
    row("emoji without messages", R"({"getemojimsg":{"emoji":[[1,"Smile","x"]]}})", "emoji",
        "emoji=1 message=0", false);
    row("emoji not a list", R"({"getemojimsg":{"emoji":3,"message":[]}})", "emoji", "emoji=0 message=0",
        true);
    row("download list",
        R"({"ytdownloadlist":{"isadmin":true,"pending":[{"id":1}],"downloading":[],"downloaded":[],"failed":[]}})",
        "downloads", "isadmin=true pending=1", false);
    row("download list not an object", R"({"ytdownloadlist":[1]})", "downloads", "isadmin=false pending=0",
        true);
    row("wifi scan", R"({"wifi_scan":{"networks":["Home","Cafe"],"connected_ssid":"Home"}})", "wifi",
        "Home,Cafe connected=Home", false);
    row("wifi scan not an object is ignored", R"({"wifi_scan":["Home"]})", "wifi", " connected=", false);
    row("audio devices",
        R"({"audio_devices_payload":{"current_output_device":"hdmi","audio_output_devices":[{"label":"Speakers","value":"speakers"},{"label":"HDMI","value":"hdmi"}]}})",
        "audioDevices", "hdmi: Speakers,HDMI", false);
    // "auto" is the current device as long as no valid message has named another one.
    row("audio devices not an object are ignored", R"({"audio_devices_payload":"hdmi"})", "audioDevices",
        "auto: ", false);
    row("network files without excluded names",
        R"({"getnetworkfiles":{"root":"D:","filelist":[{"name":"a.mp4"},{"name":"Hidden.mp4"},{"size":1}]}})",
        "networkFiles", "D:|a.mp4,", false);
    // The root "D:" is valid but is not kept, because the broken file list refuses the message as
    // a whole.
    row("network file list not a list", R"({"getnetworkfiles":{"root":"D:","filelist":3}})", "networkFiles",
        "|", true);
    row("libraries without excluded names",
        R"({"getlibraries":[[1,"Movies","Video"],[2,"HiDdEn","video"],[3,"Songs","AUDIO"]]})", "libraries",
        "Movies|Songs", false);
    // The entries are applied one after the other: "Movies" is already stored when the kind 5
    // raises the error, and "Songs" after it is never reached.
    row("library kind not a text keeps the libraries before it",
        R"({"getlibraries":[[1,"Movies","video"],[2,"Bad",5],[3,"Songs","audio"]]})", "libraries", "Movies|",
        true);
    row("artists without excluded names",
        R"({"artists":{"artists":[{"artist_id":1,"libid":1,"artist_name":"Ann"},{"artist_id":2,"libid":1,"artist_name":"hidden band"}],"limitpageindex":0,"currentpage":1,"totalpage":1}})",
        "artists", "Ann", false);
    row("library items without excluded titles",
        R"({"getlibraryitemsv207":{"limitpageindex":0,"pagesize":10,"totalpage":1,"items":[[1,"Song",1,"p",0,"",0,"",""],[2,"Hidden",1,"p",0,"",0,"",""]]}})",
        "libraryItems", "Song", false);
    // The integers 0 and -2 and the real 1.5 come back as they were written, and 13.0 and 11.0
    // keep their decimal point.
    row("equalizer bands keep their number kind", R"({"geteq":[[0,1.5,-2],13.0,11.0]})", "equalizer",
        "{\"seteq\":[[0,1.5,-2],13.0,11.0]}", false);
  }
  void rows() {
    QFETCH(QStringList, frames);
    QFETCH(QString, probe);
    QFETCH(bool, error);
    // Set before the frames are handled, because the names are filtered while a message is read.
    // It replaces the list of keywords, so only "hidden" counts in these rows.
    f.storage->settings.edit().excludedList = QStringList{"hidden"};
    LogRecorder log;
    for (const QString& text : frames) frame(text);
    // QTEST compares with the "expected" column of the current row, which is why that column is
    // not fetched above.
    QTEST(read(probe), "expected");
    QCOMPARE(log.count("WebSocket message error: ") > 0, error);
  }

  // A frame nested deeper than the limit is refused whole before any row reads it, also the rows before
  // the deep value; the frames after it are read as usual.
  void deepFrameIsRefusedBeforeDispatch_data() {
    QTest::addColumn<QString>("text");
    const QString deep = nested(60000);
    // The valid volume stands before the deep value in every row. If the depth were checked only
    // when a key is read, the volume would already be 30.
    QTest::newRow("repeat mode") << R"({"cuvol":30,"curepeat":)" + deep + "}";
    QTest::newRow("channel") << R"({"cuvol":30,"cuch":)" + deep + "}";
    QTest::newRow("session reminder") << R"({"cuvol":30,"ssreminder":)" + deep + "}";
    QTest::newRow("play state") << R"({"cuvol":30,"playstatechanged":)" + deep + "}";
    QTest::newRow("tv group row") << R"({"cuvol":30,"gettvshowfilev3":[{"filename":"a","groupdata":[)" +
                                         deep + "]}]}";
    // The object around the lists is a level too, so kMaxJsonDepth lists inside it are exactly one
    // more than allowed.
    QTest::newRow("one level past the limit") << R"({"cuvol":30,"curepeat":)" + nested(kMaxJsonDepth) + "}";
  }
  void deepFrameIsRefusedBeforeDispatch() {
    QFETCH(QString, text);
    LogRecorder log;
    frame(text);
    QCOMPARE(data()->volumePercent(), 0);
    QCOMPARE(data()->repeatMode(), QStringLiteral("None"));
    QCOMPARE(log.count("WebSocket message error: lists and objects nest deeper than 32 levels"), 1);
    // Uses the same two keys as the refused frame, so it shows that the refusal left nothing
    // behind that blocks the next frame.
    frame(R"({"cuvol":7,"curepeat":"All"})");
    QCOMPARE(data()->volumePercent(), 7);
    QCOMPARE(data()->repeatMode(), QStringLiteral("All"));
  }

  // Counts that become widgets are cut to what a player can have. The cut is logged once, also when the
  // player sends the same frame again; a count within its bound is not logged.
  void hugeCountsAreCut_data() {
    // The probe selects the count to read, kept is that count after the cut, and logged is a part
    // of the expected log line. An empty logged text means that no cut may be logged.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("logged");
    using namespace protocol;
    QTest::newRow("audio tracks")
        << R"({"audiotracks":2147483647})"
        << "audioTracks" << kMaxAudioTracks
        << "\"audiotracks\": more than a player has, cut: 2147483647 audio tracks, 32 kept";
    // Exactly at the bound: nothing is cut, so nothing is logged.
    QTest::newRow("audio tracks at the bound") << R"({"audiotracks":32})"
                                               << "audioTracks" << 32 << "";
    QTest::newRow("100,000 libraries")
        << R"({"getlibraries":)" + listOf(R"([1,"Movies","video"])", 100000) + "}"
        << "libraries" << kMaxLibraries << "100000 libraries, 200 kept";
    // Two lists joined into one: chopped(1) takes the closing bracket off the first and mid(1) the
    // opening bracket off the second. The 300 excluded entries come first, so all the "Songs" are
    // kept only if the exclusion runs before the count is cut.
    QTest::newRow("excluded libraries do not count")
        << R"({"getlibraries":)" + listOf(R"([1,"hidden","video"])", 300).chopped(1) + "," +
               listOf(R"([1,"Songs","audio"])", kMaxLibraries).mid(1) + "}"
        << "libraries" << kMaxLibraries << "";
    QTest::newRow("keyboard layouts") << R"({"kb":)" + listOf(R"({"name":"A","keys":[]})", 1000) + "}"
                                      << "keyboards" << kMaxKeyboards << "1000 keyboard layouts, 16 kept";
    QTest::newRow("keyboard rows") << R"({"kb":[{"name":"A","keys":)" + listOf(R"(["a"])", 100) + "}]}"
                                   << "keyboardRows" << kMaxKeyboardRows << "100 keyboard rows, 12 kept";
    // One layout with one row of 1000 keys: the bound applies to each row by itself, apart from
    // the bound on the number of rows.
    QTest::newRow("keys in a row") << R"({"kb":[{"name":"A","keys":[)" + listOf(R"("a")", 1000) + "]}]}"
                                   << "keysInRow" << kMaxKeysPerRow << "1000 keys in a row, 32 kept";
    QTest::newRow("audio output devices")
        << R"({"audio_devices_payload":{"audio_output_devices":)" +
               listOf(R"({"label":"Out","value":"out"})", 1000) + "}}"
        << "audioDevices" << kMaxAudioDevices << "1000 audio output devices, 64 kept";
    QTest::newRow("wi-fi networks") << R"({"wifi_scan":{"networks":)" + listOf(R"("Net")", 1000) + "}}"
                                    << "networks" << kMaxWifiNetworks << "1000 networks, 200 kept";
    QTest::newRow("drives") << R"({"gas":{"du":)" + listOf("{}", 1000) + "}}"
                            << "drives" << kMaxDrives << "1000 drives, 32 kept";
    QTest::newRow("flying-text templates")
        << R"({"flytxt":{"isShow":true,"animation":true,"random_color":true,"templates":)" +
               listOf(R"({"name":"T"})", 1000) + "}}"
        << "templates" << kMaxFlyingTextTemplates << "1000 templates, 100 kept";
  }
  void hugeCountsAreCut() {
    QFETCH(QString, text);
    QFETCH(QString, probe);
    QFETCH(QString, logged);
    f.storage->settings.edit().excludedList = QStringList{"hidden"};
    Registry& r = Registry::instance();
    // The return type is written out because the branches return different integer types. An
    // unknown probe gives -1, which equals no kept count.
    auto count = [&]() -> qsizetype {
      if (probe == u"audioTracks") return data()->audioTracks();
      // Both kinds are added up because one bound covers all libraries together, not each kind
      // alone.
      if (probe == u"libraries") return data()->videoLibraries().size() + data()->audioLibraries().size();
      if (probe == u"keyboards") return data()->keyboards().size();
      if (probe == u"keyboardRows") return qsizetype(data()->keyboards().value(0)["keys"].size());
      if (probe == u"keysInRow") return qsizetype(data()->keyboards().value(0)["keys"][0].size());
      if (probe == u"audioDevices") return r.find<AudioDeviceController>()->devices().size();
      if (probe == u"networks") return r.find<WifiConnectController>()->networks().size();
      if (probe == u"drives") return qsizetype(data()->gas["du"].size());
      if (probe == u"templates") return qsizetype(r.find<AdminController>()->flyingText().templates.size());
      return -1;
    };
    LogRecorder log;
    frame(text);
    // The same frame again must neither add to the count nor log a second line.
    frame(text);
    QTEST(int(count()), "kept");
    // A cut is not an error: the frame is applied with what was kept.
    QCOMPARE(log.count("WebSocket message error"), 0);
    QCOMPARE(log.count("more than a player has"), logged.isEmpty() ? 0 : 1);
    if (!logged.isEmpty()) QCOMPARE(log.count(logged), 1);
  }

  // A queue message replaces the queue (notified once); a refused entry leaves it empty and the random mode
  // as it was, while the current index of the same message is kept.
  void queueMessage_data() {
    QTest::addColumn<QString>("items");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("two entries")
        << R"([{"fileid":4,"title":"One","filepath":"C:/a.mp4"},{"fileid":9,"title":"Two","filepath":"C:/b.mp4"}])"
        << true << QStringList{"One", "Two"};
    QTest::newRow("empty") << "[]" << true << QStringList{};
    // The file id has to be an integer: the text "4" and the real 4.0 of the next row are both
    // refused.
    QTest::newRow("file id as text") << R"([{"fileid":"4","title":"One","filepath":"C:/a.mp4"}])" << false
                                     << QStringList{};
    QTest::newRow("file id real") << R"([{"fileid":4.0,"title":"One","filepath":"C:/a.mp4"}])" << false
                                  << QStringList{};
    QTest::newRow("title missing") << R"([{"fileid":4,"filepath":"C:/a.mp4"}])" << false << QStringList{};
    QTest::newRow("entry not an object") << "[3]" << false << QStringList{};
  }
  void queueMessage() {
    QFETCH(QString, items);
    QFETCH(bool, ok);
    QFETCH(QStringList, titles);
    // Starts from a queue with one entry and random mode off, so that an emptied queue and an
    // unchanged random mode can both be told from a message that did nothing.
    frame(R"({"getplaylistitems":{"items":[{"fileid":1,"title":"Old","filepath":"C:/o.mp4"}]}})");
    QCOMPARE(data()->playlist().items.size(), 1);
    QObject context;
    int notified = 0;
    // Registered after the first message, so only the second one is counted. Listeners are told
    // once even when an entry is refused, because the old queue is gone then too.
    data()->playlist.onChange(&context, [&](const Playlist&) { ++notified; });
    LogRecorder log;
    frame(QStringLiteral(R"({"getplaylistitems":{"currentIndex":2.7,"randomMode":true,"items":%1}})")
              .arg(items));
    QStringList seen;
    for (const PlaylistItem& item : data()->playlist().items) seen << item.title;
    QCOMPARE(seen, titles);
    QCOMPARE(notified, 1);
    // The index 2.7 is cut to 2, not rounded to 3, and it is taken over even when the entries are
    // refused.
    QCOMPARE(data()->currentIndex(), 2);
    QCOMPARE(data()->playlist().randomMode, ok);
    QCOMPARE(log.count("WebSocket message error: "), ok ? 0 : 1);
  }

  // The player's integer band values go back as integers when a stepper sends the whole model: the
  // player reads 0 and 0.0 differently.
  void stepperResendsBandValuesAsTheyCame() {
    Json bands = Json::array();
    // Mixes the number kinds: 0, 0.5, -2, then 0, 2.0, -5 and so on. The product i * 0.5 is a real
    // number even when it is whole, so band 4 has to go out as 2.0, not 2.
    for (int i = 0; i < EqualizerModel::kBandCount; ++i) {
      if (i % 3 == 0) {
        bands.push_back(0);
      } else if (i % 3 == 1) {
        bands.push_back(i * 0.5);
      } else {
        bands.push_back(-i);
      }
    }
    // Must be set before the connection is made, since the player gives this list as its answer to
    // an initial request.
    f.player->setInitialAnswer("geteq", Json::array({bands, 12.0, 12.0}));
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    f.player->clearRecords();
    RemoteControlDialog panel;  // the stepper's owner sends the model
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto* tempo = panel.findChild<StepControl*>("tempoStepper");
    QVERIFY(tempo);
    // One click raises the tempo from 12.0 to 13.0; the key stays at 12.0 and the bands must
    // return unchanged.
    QTest::mouseClick(tempo->plusButton(), Qt::LeftButton);
    const QString expected = QStringLiteral("{\"seteq\":[%1,13.0,12.0]}").arg(dumpJson(bands));
    // Checks the expected text itself: if dumpJson() wrote 2.0 as 2, the comparison below would no
    // longer tell the number kinds apart.
    QVERIFY(expected.startsWith(R"({"seteq":[[0,0.5,-2,0,2.0,-5,)"));
    QTRY_VERIFY2(f.player->receivedTextFrames().contains(expected),
                 qPrintable(f.player->receivedTextFrames().join('\n')));
  }

  // Typed text loses every single quote and backslash on its way into a command, text of the player only
  // its single quotes: checked on the frames the player receives.
  void quoteRuleAtTheCallSites() {
    // The stored key is 4'8\2, while the player below knows it as 482, so the player accepts it
    // only if both characters are removed on the way.
    f.storage->settings.edit().adminKey = QStringLiteral("4'8\\2");
    f.player->setAdminKey("482");
    auto* tv = Registry::instance().find<TevloraController>();
    // Set before connecting, because the initial request for the TV files already carries this
    // search text.
    tv->searchController.set(QStringLiteral("n'e\\ws"));
    QVERIFY(f.connectAndSettle(f.addPlayer()));
    const QStringList initial = f.player->receivedTextFrames();
    for (const char* sent : {"{'chkadmin': '482'}", "{'sessioninfo': '482'}",
                             "{'get':'gettvshowfilev3', 'q':'news'}", "{'flytxt': '482'}"}) {
      QVERIFY2(initial.contains(sent), sent);
    }
    QVERIFY(f.storage->settings().isAdminUser);  // the player accepted the key as it arrived

    f.player->clearRecords();
    tv->fileIndex.set(0);
    tv->searchText.set(QStringLiteral("n'e\\ws"));
    f.player->sendText(R"({"gettvshowfilev3":[{"filename":"it's\\a.m3u","groupdata":[["Kid's \\ TV",1]]}]})");
    QTRY_VERIFY2(
        f.player->receivedTextFrames().contains("{'gettvshowitemsv3':['its\\a.m3u', 'Kids \\ TV', 'news']}"),
        qPrintable(f.player->receivedTextFrames().join('\n')));

    f.player->clearRecords();
    f.tablet->setSelectedMenuIndex(81);
    f.link()->startYTDownloadTimer();
    // The request that the timer sends carries the admin key as well, so the key has to go through
    // the same rule there.
    QTRY_VERIFY(f.player->receivedTextFrames().contains("{'ytdownloadlist': '482'}"));
    f.tablet->setSelectedMenuIndex(0);
  }

  void serverOffWinsOverEverythingElse() {
    QVERIFY(f.connectTo(f.addPlayer()));
    // The volume stands first in the frame and is valid, yet it must stay 0: the server's end is
    // looked for before any other key is applied.
    frame(R"({"cuvol":50,"servermessage":"serveroff"})");
    QCOMPARE(data()->volumePercent(), 0);
    QVERIFY(f.link()->isTornDown());
  }
};

// Supplies main() with the application object that the dialogs and the event loop need. The moc
// include after it is required because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestDispatcher)
#include "tst_dispatcher.moc"
