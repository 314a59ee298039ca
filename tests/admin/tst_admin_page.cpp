// The admin page against the fake player: the lock, each control's frame, the session times, the flying
// text, the audio-output and Wi-Fi panels with their failures, keyboard reach, and the snack bars.
#include "admin_fixture.h"
#include "../support/finger_drag.h"

#include "core/helpers/timings.h"
#include "features/admin/admin_link.h"
#include "features/admin/admin_views.h"
#include "features/admin/audio_output_widget.h"
#include "features/admin/custom_time_sheet.h"
#include "features/admin/diskinfo_screen.h"
#include "features/admin/flying_text_tab.h"
#include "features/admin/panel_tile.h"
#include "features/admin/session_tab.h"
#include "features/admin/wifi_connect_widget.h"
#include "shared/widgets/action_chip.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_panel/glass_panel_header.h"
#include "shared/widgets/swipe_pages.h"
#include "shared/widgets/switch.h"
#include "shared/widgets/wheel_picker.h"
#include "shell/main.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Gives the first tile with exactly this title, or null. The tests pass the result straight to
// mouseClick, so the panel must already show that tile when this is called.
PanelTile* tileTitled(const QList<PanelTile*>& tiles, const QString& title) {
  for (PanelTile* tile : tiles)
    if (tile->title() == title) return tile;
  return nullptr;
}

// Folds each tile into "title: status", such as "Guest: Connected", so that one comparison covers
// the number of tiles, their order, their titles and their statuses.
QStringList tileStates(const QList<PanelTile*>& tiles) {
  QStringList out;
  for (PanelTile* tile : tiles) out << tile->title() + ": " + tile->status();
  return out;
}

// A test that fetches a data column named subtitle has a local variable hiding this function and
// must call it as ::subtitle.
QString subtitle(GlassPanelHeader* header) { return header->subtitleLabel()->text(); }

}  // namespace

// Drives the real page with mouse and key events and checks the outcome in up to three places: the
// frames the fake player recorded, the controllers' state, and what the widgets and notices show.
// The single fixture member is set up and torn down around every test function and every data row,
// so no row may build on another.
class TestAdminPage : public QObject {
  Q_OBJECT
  AdminFixture f;

  // The flag picks the row of chips: true for those that extend the session ("+1h"), false for
  // those that set it ("SET 30m"). Gives null when no chip in that row has the text.
  ActionChip* chip(SessionTab* tab, bool extend, const QString& text) {
    for (ActionChip* c : tab->chips(extend))
      if (c->text() == text) return c;
    return nullptr;
  }

  // Selects a tab and waits for it to slide in: a tap lands on what the screen shows there.
  static void showTab(AdminScreen* screen, int tab) {
    screen->selectTab(tab);
    auto* pages = screen->findChild<SwipePages*>();
    // A failed check here returns from this helper alone; the calling test runs on, though it is
    // already marked as failed.
    QVERIFY(QTest::qWaitFor([&] {
      // The current page is looked up again at each poll, and it has arrived when its top-left
      // corner sits at the origin of the pager. Without a pager or a page there is nothing to wait
      // for.
      QWidget* page = pages ? pages->page(pages->currentIndex()) : nullptr;
      return !page || page->mapTo(pages, QPoint(0, 0)) == QPoint(0, 0);
    }));
  }

  CustomTimeSheet* openCustomSheet(AdminScreen* screen, bool extend) {
    showTab(screen, 3);
    // Relies on the custom chip being the last one in its row. A chip added after it would be
    // tapped instead, and the callers would get null or a wrong sheet.
    QTest::mouseClick(screen->sessionTab()->chips(extend).last(), Qt::LeftButton);
    return f.host->findChild<CustomTimeSheet*>();
  }

 private slots:
  void init() { f.setUp(); }
  // Overlays are closed and the window is deleted before the link fixture is torn down, so the
  // widgets go while the controllers they use still exist.
  void cleanup() { f.tearDownAll(); }

  // Not an administrator: the lock with its two ways out, and nothing reaches the player.
  void lockedWithoutAdmin_data() {
    QTest::addColumn<bool>("connect");
    QTest::addColumn<QString>("gas");
    QTest::newRow("not connected") << false << "";
    // In this row the key is accepted, so connectAdmin succeeds, and yet the page must stay
    // locked: it takes both the accepted key and a true "ar" in the player's answer to open it.
    QTest::newRow("admin key accepted but ar not granted") << true << R"({"ar":false,"du":[]})";
  }
  void lockedWithoutAdmin() {
    QFETCH(bool, connect);
    QFETCH(QString, gas);
    // Must come before connectAdmin, because this answer is among those applied while connecting.
    // The row with an empty column leaves the fake player as it is.
    if (!gas.isEmpty()) f.player->setInitialAnswer("gas", parseJson(gas.toStdString()).value());
    if (connect) QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QVERIFY(screen);
    QVERIFY(screen->isLocked());
    QVERIFY(screen->lockView()->isVisible());
    // The tabs don't exist behind the lock, so other code must expect null from this getter while
    // the page is locked.
    QVERIFY(!screen->audioTab());
    QStringList texts;
    for (QLabel* label : screen->lockView()->findChildren<QLabel*>()) texts << label->text();
    QVERIFY(texts.contains("ACCESS RESTRICTED"));
    QVERIFY(texts.contains("Unlock with the Admin Key in Settings."));
    // Goes around the widgets and asks the link directly, which shows that sending is refused
    // there as well and not merely hidden by the lock view.
    const AdminLink link(f.link(), f.storage, f.data());
    QVERIFY(!link.sendCommand(QStringLiteral("{'sessiononend':'on'}")));
    QVERIFY(!link.sendPayload(QStringLiteral(R"({"action":"scan"})"), "x"));
    // connectAdmin cleared the player's records, so an empty list covers the opening of the page
    // and both refused sends.
    if (connect) QCOMPARE(f.frames(), QStringList{});
    QTest::mouseClick(named<QAbstractButton>(screen, "OPEN SETTINGS"), Qt::LeftButton);
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::Settings));
    // Opening the page replaces the host window and deletes the earlier screen with it, so the
    // pointer has to be taken anew before the second button is tried.
    screen = f.openAdmin();
    QTest::mouseClick(named<QAbstractButton>(screen, "GO BACK HOME"), Qt::LeftButton);
    QCOMPARE(f.tablet->selectedMenuIndex(), toIndex(PageId::Home));
  }

  // The page unlocks once the player accepts the admin key, without being opened again.
  void unlocksWhenAdminArrives() {
    AdminScreen* screen = f.openAdmin();
    QVERIFY(screen->isLocked());
    QVERIFY(f.connectAdmin());
    QTRY_VERIFY(!screen->isLocked());
    // This getter gives null on a locked screen, so a result here shows that the same screen
    // object built its tabs when it unlocked.
    QVERIFY(screen->audioTab());
  }

  // Each control's exact frame, and the player's answer applied.
  void controlFrames_data() {
    // The name a screen reader reads, which is also how the test finds the control. Renaming a
    // control in the page therefore breaks its row here.
    QTest::addColumn<QString>("control");
    // Compared character by character, including the single quotes and the odd blanks, as in "'}
    // }" of the first row. Reformatting a command counts as a change of the protocol.
    QTest::addColumn<QString>("frame");  // <key> stands for the admin key
    QTest::newRow("Auto Timer on") << "Auto Timer"
                                   << "{'sessiontimeronoff': {'onoff': 'true', 'adminkey': '<key>'} }";
    QTest::newRow("Display on TV on") << "Display on TV"
                                      << "{'showhidesessiontime':{'adminkey': '<key>', 'showhide': 'true'}}";
    QTest::newRow("START") << "START"
                           << "{'sessiononend':'on'}";
    QTest::newRow("STOP") << "STOP"
                          << "{'sessiononend':'end'}";
    // The time is a pair of hours and minutes: "+1h" gives [1,0], while "SET 30m" below gives
    // [0,30] under another command name.
    QTest::newRow("+1h") << "+1h"
                         << R"({"sessionplus":{"time":[1,0],"adminkey":"<key>"}})";
    QTest::newRow("SET 30m") << "SET 30m"
                             << R"({"sessionset":{"time":[0,30],"adminkey":"<key>"}})";
    QTest::newRow("+5h") << "+5h"
                         << R"({"sessionplus":{"time":[5,0],"adminkey":"<key>"}})";
    QTest::newRow("Random Color") << "Random Color"
                                  << "{'flytxtrcolor': '1', 'adminkey': '<key>'}";
    // The option sends the opposite of its present state. The player reports it as on, so a tap
    // sends 0.
    QTest::newRow("Pause (on at the player) clears") << "Pause"
                                                     << "{'flytxtanimation': '0', 'adminkey': '<key>'}";
    QTest::newRow("Live") << "Live"
                          << "{'flytxtislive': '1', 'adminkey': '<key>'}";
    // Templates are counted from zero, so the third one has index 2. It is not running, so the tap
    // sends 1.
    QTest::newRow("third template") << "Last call"
                                    << "{'flytxtchecked': '1', 'adminkey': '<key>', 'index': 2 }";
    QTest::newRow("first template (running) clears")
        << "Welcome"
        << "{'flytxtchecked': '0', 'adminkey': '<key>', 'index': 0 }";
    QTest::newRow("SAVE SETTINGS") << "SAVE SETTINGS"
                                   << "{'flytxtsave': '<key>'}";
    // The frame carries the device's value, "speakers", and not the label "Speakers" by which the
    // tile is found.
    QTest::newRow("a device tile") << "Speakers"
                                   << R"({"action":"set_audio_device","device_value":"speakers"})";
    QTest::newRow("the Wi-Fi scan") << "Scan for Wi-Fi networks"
                                    << R"({"action":"scan"})";
  }
  void controlFrames() {
    QFETCH(QString, control);
    QFETCH(QString, frame);
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QVERIFY(screen && !screen->isLocked());
    // Opening the page asks for the device list. Waiting for its three entries makes sure the
    // tiles exist and that this request is out of the way before the records are cleared.
    QTRY_COMPARE(f.audio()->devices().size(), 3);
    // Session controls are on tab 3, the audio devices on 0 and Wi-Fi on 1; whatever is not named
    // here, such as "Pause", is looked for on tab 2 with the flying text. A new session control
    // has to be added to the list.
    const int tab =
        QStringList{"Auto Timer", "Display on TV", "START", "STOP", "+1h", "SET 30m", "+5h"}.contains(control)
            ? 3
        : control == "Speakers"                ? 0
        : control == "Scan for Wi-Fi networks" ? 1
                                               : 2;
    showTab(screen, tab);
    f.player->clearRecords();
    // Searches the whole screen and takes the first match, so a name used in the rows must be
    // unique across the tabs.
    QWidget* target = named(screen, control);
    QVERIFY2(target, qPrintable(control));
    testing::bringIntoView(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    auto* box = qobject_cast<QCheckBox*>(target);
    // A checkbox follows the player and not the finger: "Welcome" starts on and must still be on
    // after the tap, while another template must still be off. The change is expected once the
    // answer has come.
    if (box) QCOMPARE(box->isChecked(), control == "Welcome");  // the tap alone changes nothing
    frame.replace("<key>", f.key());
    QTRY_VERIFY(f.frames().contains(frame));
    // Waiting for the frame proves that it was sent; the count proves that one tap did not send it
    // twice.
    QCOMPARE(f.frames().count(frame), 1);
    // The player's answer comes back and the page shows it.
    if (control == "Auto Timer") QTRY_VERIFY(f.admin()->isSessionTimerOn());
    if (control == "Display on TV") QTRY_VERIFY(f.admin()->isShowSessionTime());
    if (control == "Last call") QTRY_VERIFY(box->isChecked());
    if (control == "SAVE SETTINGS") {
      // New notices are appended, so the last one belongs to this tap.
      const Notice& shown = Overlay::instance().notices().back();
      QCOMPARE(shown.title, QStringLiteral("SYNCED WITH PLAYER"));
      QCOMPARE(shown.message, QStringLiteral("Flying text configurations updated successfully."));
      QCOMPARE(shown.look.placement, SnackPlacement::Top);
      QVERIFY(shown.look.icon != 0);
      QCOMPARE(shown.durationMs, 2000);
    }
  }

  // The end time after a preset, counted from the session's end (option 1) or from now (option 2).
  void sessionTimes_data() {
    QTest::addColumn<QString>("start");  // the session end (option 1) or now (option 2), "hh:mm" today
    QTest::addColumn<QString>("chipText");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("minutesLater");
    // A session ending at 21:30 plus 60 minutes ends at 22:30, which the page writes as 10:30 PM.
    QTest::newRow("21:30 +1h") << "21:30"
                               << "+1h"
                               << R"({"sessionplus":{"time":[1,0],"adminkey":"<key>"}})"
                               << "Extended until 10:30 PM" << 60;
    // 15 minutes after 23:50 is 00:05 on the next day. The notice shows the time alone, but the
    // comparison of full date and time catches a date that was not carried over.
    QTest::newRow("23:50 SET 15m") << "23:50"
                                   << "SET 15m"
                                   << R"({"sessionset":{"time":[0,15],"adminkey":"<key>"}})"
                                   << "Set until 12:05 AM" << 15;
    // 11:59 plus 30 minutes is 12:29, where the label has to change from AM to PM and keep 12 as
    // the hour.
    QTest::newRow("11:59 +30m passes noon") << "11:59"
                                            << "+30m"
                                            << R"({"sessionplus":{"time":[0,30],"adminkey":"<key>"}})"
                                            << "Extended until 12:29 PM" << 30;
  }
  void sessionTimes() {
    QFETCH(QString, start);
    QFETCH(QString, chipText);
    QFETCH(QString, frame);
    QFETCH(QString, notice);
    QFETCH(int, minutesLater);
    QVERIFY(f.connectAdmin());
    f.player->setAnswering(false);  // the player's own end time would overwrite the one under test
    AdminScreen* screen = f.openAdmin();
    showTab(screen, 3);
    SessionTab* tab = screen->sessionTab();
    const QDateTime base(QDate::currentDate(), QTime::fromString(start, "hh:mm"));
    // The two kinds of chip count from different starts: "SET" from the tab's clock, replaced here
    // by a fixed one, and "+" from the session end held by the controller. Setting the wrong one
    // would leave the result depending on the real time.
    if (chipText.startsWith("SET"))
      tab->setClock([base] { return base; });
    else
      f.admin()->setSessionEndTime(base);
    testing::bringIntoView(chip(tab, !chipText.startsWith("SET"), chipText));
    QTest::mouseClick(chip(tab, !chipText.startsWith("SET"), chipText), Qt::LeftButton);
    frame.replace("<key>", f.key());
    // The filter drops frames that have nothing to do with the session, and comparing the whole
    // list also rules out a second session frame.
    QCOMPARE(f.frames().filter("session"), QStringList{frame});
    QCOMPARE(f.admin()->sessionEndTime(), base.addSecs(60 * minutesLater));
    // The last two words of the notice are the time: "Extended until 10:30 PM" gives "10:30 PM",
    // which the label must show in the same form.
    QCOMPARE(tab->endTimeLabel()->text(), notice.section(' ', -2));
    QCOMPARE(lastNotice(), "Success|" + notice);
  }

  // The custom sheet: nothing chosen keeps it open with a notice; the largest duration; a dismissal.
  void customDuration() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    CustomTimeSheet* sheet = openCustomSheet(screen, true);
    QVERIFY(sheet);
    QVERIFY(Overlay::instance().isBottomSheetOpen());
    QCOMPARE(sheet->hoursWheel()->accessibleName(), QStringLiteral("HOURS"));
    QCOMPARE(sheet->minutesWheel()->accessibleName(), QStringLiteral("MINS"));
    // Hours run from 00 to 59 as the minutes do, not to 23, so the longest custom duration is 59
    // hours and 59 minutes.
    QCOMPARE(sheet->hoursWheel()->entries().size(), 60);
    QCOMPARE(sheet->hoursWheel()->entries().first(), QStringLiteral("00"));
    QCOMPARE(sheet->hoursWheel()->entries().last(), QStringLiteral("59"));
    QCOMPARE(sheet->hoursWheel()->currentIndex(), 0);
    // 0 and 0: a notice, nothing sent, the sheet stays.
    QTest::mouseClick(sheet->confirmButton(), Qt::LeftButton);
    QCOMPARE(lastNotice(), QStringLiteral("Notice|Please select duration first"));
    // 204 of 255 is an opacity of 80 percent.
    QCOMPARE(Overlay::instance().notices().back().look.tint.alpha(), 204);
    QVERIFY(Overlay::instance().isBottomSheetOpen());
    QCOMPARE(f.frames().filter("session"), QStringList{});
    // 59 and 59 by the keyboard.
    sheet->hoursWheel()->setFocus();
    // End jumps to the last entry, 59. On the minutes wheel a page step comes first, and End must
    // still land on 59 from wherever that step stopped.
    QTest::keyClick(sheet->hoursWheel(), Qt::Key_End);
    QTest::keyClick(sheet->minutesWheel(), Qt::Key_PageDown);
    QTest::keyClick(sheet->minutesWheel(), Qt::Key_End);
    QTest::keyClick(sheet->confirmButton(), Qt::Key_Space);
    QCOMPARE(f.frames().filter("session"),
             QStringList{QStringLiteral(R"({"sessionplus":{"time":[59,59],"adminkey":"%1"}})").arg(f.key())});
    QTRY_VERIFY(!Overlay::instance().isBottomSheetOpen());
    // Opened again: both wheels at 00; dismissed by Escape, nothing applied.
    f.player->clearRecords();
    // Read after the confirmed 59:59, so it is the value that both dismissals below have to leave
    // alone.
    const QDateTime endBefore = f.admin()->sessionEndTime();
    sheet = openCustomSheet(screen, false);
    QVERIFY(sheet);
    QCOMPARE(sheet->hoursWheel()->currentIndex(), 0);
    QCOMPARE(sheet->minutesWheel()->currentIndex(), 0);
    // Moves the wheel off 00 first, so that the dismissal has a choice to throw away; with 0 and 0
    // nothing would be applied in any case.
    QTest::keyClick(sheet->hoursWheel(), Qt::Key_Down);
    QTest::keyClick(sheet->hoursWheel(), Qt::Key_Escape);
    QTRY_VERIFY(!Overlay::instance().isBottomSheetOpen());
    // And by a tap beside it.
    sheet = openCustomSheet(screen, true);
    QTest::keyClick(sheet->minutesWheel(), Qt::Key_Down);
    QWidget* scrim = nullptr;
    // Sheets have been opened and closed before this one and their scrims may still be children of
    // the window, so the visible one is picked.
    for (QWidget* w : f.host->findChildren<QWidget*>("sheetScrim"))
      if (w->isVisible()) scrim = w;
    QVERIFY(scrim);
    QTest::mouseClick(scrim, Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(!Overlay::instance().isBottomSheetOpen());
    // The records were cleared before the first dismissal, so this covers both Escape and the tap
    // on the scrim.
    QCOMPARE(f.frames().filter("session"), QStringList{});
    QCOMPARE(f.admin()->sessionEndTime(), endBefore);
  }

  // Without a link nothing claims success and every local change goes back.
  void offline() {
    // Opens the lock without a connection by setting the two conditions by hand: the accepted
    // admin key here and the "ar" grant just below. Both are in place before the page is built.
    f.storage->settings.edit().isAdminUser = true;
    f.storage->settings.refresh();
    f.data()->gas = Json{{"ar", true}};
    AdminScreen* screen = f.openAdmin();
    QVERIFY(!screen->isLocked());
    // The device list was asked for at opening and not taken.
    QTRY_COMPARE(f.audio()->statusMessage(), QStringLiteral("Not connected to the player"));
    QVERIFY(!f.audio()->isLoading());
    QVERIFY(screen->audioTab()->refreshButton()->isEnabled());
    QCOMPARE(screen->audioTab()->bodyState(), QStringLiteral("empty"));

    showTab(screen, 3);
    SessionTab* session = screen->sessionTab();
    // Taken before the tap, since the refused extension must leave exactly this time and not
    // merely some valid one.
    const QDateTime end = f.admin()->sessionEndTime();
    QTest::mouseClick(chip(session, true, "+1h"), Qt::LeftButton);
    QCOMPARE(f.admin()->sessionEndTime(), end);
    QTest::mouseClick(session->timerSwitch(), Qt::LeftButton);
    // The switch and the controller are checked separately, because a refused send has to undo
    // both the picture and the state behind it.
    QVERIFY(!session->timerSwitch()->isChecked());
    QVERIFY(!f.admin()->isSessionTimerOn());

    f.tablet->selectedMenuIndex.set(toIndex(PageId::Admin));
    showTab(screen, 2);
    ActionChip* live = screen->flyingTextTab()->optionChip(cmd::FlyingTextOption::Live);
    QTest::mouseClick(live, Qt::LeftButton);
    QVERIFY(!live->isChecked());
    QVERIFY(!f.admin()->flyingText().isShow);
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    // Looks at the notices of all the attempts so far, not just the save. Each text is
    // "title|message", so the prefix tests the title.
    for (const QString& text : noticeTexts()) {
      QVERIFY2(!text.startsWith("Success") && !text.startsWith("SYNCED"), qPrintable(text));
    }

    showTab(screen, 1);
    QTest::mouseClick(screen->wifiTab()->refreshButton(), Qt::LeftButton);
    // A scan that can't be sent falls back to idle at once and does not wait for the time limit,
    // unlike a scan that the player leaves unanswered.
    QCOMPARE(f.wifi()->wifiState(), WifiState::idle);
    QCOMPARE(subtitle(screen->wifiTab()->header()), QStringLiteral("Not connected to the player"));
    QVERIFY(screen->wifiTab()->refreshButton()->isEnabled());
    // Calls the controller without the password dialog but hands it the panel's real send
    // function. Its refusal must leave neither a joining state nor a remembered network name.
    f.wifi()->connectToNetwork("RoomNet", "pw",
                               [&](const QString& t) { return screen->wifiTab()->sendPayload(t); });
    QCOMPARE(f.wifi()->wifiState(), WifiState::idle);
    QCOMPARE(f.wifi()->targetSsid(), QString());
  }

  // The player stays silent: the panels give up after their time and can be used again.
  void timeouts() {
    // Set before the page opens, because opening it already sends the first of these requests. The
    // link itself stays up, so the requests are sent and only their answers fail to come.
    f.player->setSilentActions({"get_audio_devices", "scan", "connect"});
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QTRY_VERIFY(f.audio()->isLoading());
    QVERIFY(!screen->audioTab()->refreshButton()->isEnabled());
    QCOMPARE(screen->audioTab()->bodyState(), QStringLiteral("loading"));
    // Waits for the page's own time limit plus five seconds of slack for slow machines. Reading
    // the limit from the timings keeps the test right when that limit changes.
    QTRY_VERIFY_WITH_TIMEOUT(!f.audio()->isLoading(), Timings::current().adminListTimeoutMs + 5000);
    QCOMPARE(subtitle(screen->audioTab()->header()), QStringLiteral("No answer from the player"));
    QVERIFY(screen->audioTab()->refreshButton()->isEnabled());
    // Still one request after the time has run out: the panel gives up and does not repeat it by
    // itself.
    QCOMPARE(f.frames().count(R"({"action":"get_audio_devices"})"), 1);

    showTab(screen, 1);
    QTest::mouseClick(screen->wifiTab()->refreshButton(), Qt::LeftButton);
    QCOMPARE(f.wifi()->wifiState(), WifiState::scanning);
    QTRY_COMPARE_WITH_TIMEOUT(f.wifi()->wifiState(), WifiState::idle,
                              Timings::current().adminListTimeoutMs + 5000);
    QCOMPARE(subtitle(screen->wifiTab()->header()), QStringLiteral("No answer from the player"));

    f.wifi()->connectToNetwork("RoomNet", "pw",
                               [&](const QString& t) { return screen->wifiTab()->sendPayload(t); });
    QCOMPARE(f.wifi()->wifiState(), WifiState::connecting);
    // A join has its own time limit and ends as failed, whereas the unanswered scan above goes
    // back to idle.
    QTRY_COMPARE_WITH_TIMEOUT(f.wifi()->wifiState(), WifiState::failed,
                              Timings::current().wifiJoinTimeoutMs + 5000);
    QCOMPARE(f.wifi()->statusMessage(), QStringLiteral("No answer from the player"));
  }

  // The audio panel for what the player reports.
  void audioStates_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QString>("subtitle");
    // The active tile is the one whose value equals the current device: "hp" matches the second
    // entry, which leaves "auto" with its usual status, Recommended.
    QTest::newRow("two devices, headphones active")
        << R"({"current_output_device":"hp","audio_output_devices":[{"label":"Auto","value":"auto"},{"label":"USB HEADPHONES","value":"hp"}]})"
        << "tiles" << QStringList{"Auto: Recommended", "USB HEADPHONES: Active Output"}
        << "2 devices available";
    QTest::newRow("nothing found") << R"({"current_output_device":"auto","audio_output_devices":[]})"
                                   << "empty" << QStringList{} << "0 devices available";
    QTest::newRow("no label, no value")
        << R"({"current_output_device":"","audio_output_devices":[{}]})"
        << "tiles" << QStringList{"Unknown Device: Active Output"} << "1 devices available";
  }
  void audioStates() {
    QFETCH(QString, payload);
    QFETCH(QString, subtitle);
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    // The answer to the page's own request must be in before the payload under test is sent, or it
    // could arrive later and replace it.
    QTRY_COMPARE(f.audio()->devices().size(), 3);
    QCOMPARE(f.frames().count(R"({"action":"get_audio_devices"})"), 1);
    f.player->sendText(QStringLiteral(R"({"audio_devices_payload":%1})").arg(payload));
    QTRY_COMPARE(::subtitle(screen->audioTab()->header()), subtitle);
    // QTEST compares with the data column of the given name, so "body" and "tiles" need no
    // variable of their own.
    QTEST(screen->audioTab()->bodyState(), "body");
    QTEST(tileStates(screen->audioTab()->tiles()), "tiles");
  }

  // Choosing a device: marked at once, the player's answer confirms it; opened again with a list, the
  // page asks nothing.
  void audioSwitch() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QTRY_COMPARE(f.audio()->devices().size(), 3);
    AudioOutputWidget* audio = screen->audioTab();
    QCOMPARE(tileStates(audio->tiles()), (QStringList{"Automatic: Active Output", "Speakers: WASAPI Output",
                                                      "HDMI Output: WASAPI Output"}));
    // With the player silent, whatever changes after the tap is the page's own doing and not a
    // confirmation.
    f.player->setAnswering(false);
    QTest::mouseClick(tileTitled(audio->tiles(), "HDMI Output"), Qt::LeftButton);
    QCOMPARE(tileStates(audio->tiles()), (QStringList{"Automatic: Recommended", "Speakers: WASAPI Output",
                                                      "HDMI Output: Active Output"}));
    QCOMPARE(::subtitle(audio->header()), QStringLiteral("Switching audio output..."));
    // The tile in use sends nothing.
    QTest::mouseClick(tileTitled(audio->tiles(), "HDMI Output"), Qt::LeftButton);
    // Counts over both taps: the first tap sent the frame and the second, on the tile now in use,
    // added none.
    QCOMPARE(f.frames().count(R"({"action":"set_audio_device","device_value":"hdmi"})"), 1);
    f.player->setAnswering(true);
    f.player->clearRecords();
    // The old window and its panel are gone after this, so the audio pointer must not be used
    // again. The controller outlives them, and the device list it holds is why no new request is
    // needed.
    screen = f.openAdmin();
    // Gives a request that was put off until the event loop runs its chance to go out before the
    // list of frames is checked.
    QCoreApplication::processEvents();
    QCOMPARE(f.frames(), QStringList{});
    QCOMPARE(screen->audioTab()->tiles().size(), 3);
  }

  // The Wi-Fi panel for the player's scans and joins.
  void wifiStates_data() {
    QTest::addColumn<QString>("connected");  // what the scan names as connected
    QTest::addColumn<QString>("joinFailure");
    QTest::addColumn<QStringList>("afterScan");
    QTest::addColumn<QString>("scanStatus");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("afterJoin");
    // With no network connected the status gives the number found; the other row shows that a
    // connected network takes the place of that count.
    QTest::newRow("none connected, join succeeds")
        << ""
        << ""
        << QStringList{"RoomNet: WPA/WPA2 Protected", "RoomNet-5G: WPA/WPA2 Protected",
                       "Guest: WPA/WPA2 Protected"}
        << "Found 3 networks"
        << "Wi-Fi|Connected to Guest successfully"
        << QStringList{"RoomNet: WPA/WPA2 Protected", "RoomNet-5G: WPA/WPA2 Protected", "Guest: Connected"};
    // A failed join leaves the earlier connection standing: RoomNet is still connected afterwards
    // and Guest is back at its plain status.
    QTest::newRow("one connected, join fails with a message")
        << "RoomNet"
        << "Wrong password"
        << QStringList{"RoomNet: Connected", "RoomNet-5G: WPA/WPA2 Protected", "Guest: WPA/WPA2 Protected"}
        << "Connected to RoomNet"
        << "Wi-Fi|Wrong password"
        << QStringList{"RoomNet: Connected", "RoomNet-5G: WPA/WPA2 Protected", "Guest: WPA/WPA2 Protected"};
  }
  void wifiStates() {
    QFETCH(QString, connected);
    QFETCH(QString, joinFailure);
    QFETCH(QString, notice);
    // Both answers are set before the scan and the join that use them; an empty failure text makes
    // the join succeed.
    f.player->setWifiConnectedSsid(connected);
    f.player->setWifiJoinFailure(joinFailure);
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    showTab(screen, 1);
    WiFiConnectWidget* wifi = screen->wifiTab();
    QCOMPARE(wifi->bodyState(), QStringLiteral("empty"));
    QCOMPARE(::subtitle(wifi->header()), QStringLiteral("Manage device network"));
    QCOMPARE(f.frames().filter("scan"), QStringList{});  // opening sends nothing
    QTest::mouseClick(named(wifi, "Scan Now"), Qt::LeftButton);
    QTRY_COMPARE(wifi->bodyState(), QStringLiteral("tiles"));
    QTEST(tileStates(wifi->tiles()), "afterScan");
    QTEST(::subtitle(wifi->header()), "scanStatus");
    // A connected tile opens nothing.
    if (!connected.isEmpty()) {
      QTest::mouseClick(tileTitled(wifi->tiles(), connected), Qt::LeftButton);
      QVERIFY(!wifi->passwordDialog());
    }
    QTest::mouseClick(tileTitled(wifi->tiles(), "Guest"), Qt::LeftButton);
    QVERIFY(wifi->passwordDialog());
    auto* field = wifi->passwordDialog()->findChild<QLineEdit*>("passwordField");
    QTest::keyClicks(field, "secret");
    QTest::mouseClick(wifi->passwordDialog()->findChild<QPushButton*>("connectButton"), Qt::LeftButton);
    // The notice comes after the player's answer, so the tiles are compared only when the join is
    // over.
    QTRY_COMPARE(lastNotice(), notice);
    const Notice& shown = Overlay::instance().notices().back();
    // 51 of 255 is an opacity of 20 percent. The colour is compared through rgb(), which leaves
    // the opacity out.
    QCOMPARE(shown.look.tint.alpha(), 51);
    QCOMPARE(shown.look.tint.rgb(), (joinFailure.isEmpty() ? admin::kGreenAccent : admin::kRed).rgb());
    QTEST(tileStates(wifi->tiles()), "afterJoin");
    if (!joinFailure.isEmpty()) QCOMPARE(::subtitle(wifi->header()), joinFailure);
  }

  // The password goes as typed, blanks at its ends included, and no log line shows it; the dialog starts
  // empty and hidden every time, and the eye shows the text.
  void passwordDialog() {
    f.player->setWifiConnectedSsid("");
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    showTab(screen, 1);
    WiFiConnectWidget* wifi = screen->wifiTab();
    QTest::mouseClick(wifi->refreshButton(), Qt::LeftButton);
    QTRY_COMPARE(wifi->tiles().size(), 3);
    // Comes after the scan, which still needs its answer, and before the join, which must not get
    // one.
    f.player->setAnswering(false);  // the join stays under way
    LogRecorder log;
    // Blanks at both ends would reveal trimming, and the quotation marks would reveal a frame put
    // together without escaping.
    const QString password = QStringLiteral("  pa ss \"x\"  ");
    screen->pages()->setCurrentIndex(1, false);
    // The first round joins Guest. The second opens the dialog for another network while that join
    // is still under way, checks that nothing typed or revealed before has stayed, and cancels.
    for (int round = 0; round < 2; ++round) {
      QTest::mouseClick(tileTitled(wifi->tiles(), round == 0 ? "Guest" : "RoomNet-5G"), Qt::LeftButton);
      QDialog* dialog = wifi->passwordDialog();
      QVERIFY(dialog);
      auto* field = dialog->findChild<QLineEdit*>("passwordField");
      QCOMPARE(field->accessibleName(), QStringLiteral("Password"));
      if (round == 1) {
        // Tab goes from the field through the eye, "Cancel" and "Connect".
        QTRY_VERIFY(field->hasFocus());
        QStringList order;
        for (int i = 0; i < 3; ++i) {
          // The focused widget is asked for anew at each step, since every Tab has to be sent from
          // where the last one led.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          order << QApplication::focusWidget()->accessibleName();
        }
        QCOMPARE(order, (QStringList{"Show password", "Cancel", "Connect"}));
        field->setFocus();
      }
      QCOMPARE(field->text(), QString());
      QCOMPARE(field->echoMode(), QLineEdit::Password);
      QCOMPARE(field->placeholderText(), QStringLiteral("Enter password"));
      QTest::keyClicks(field, password);
      auto* eye = dialog->findChild<QPushButton*>("eyeButton");
      QTest::mouseClick(eye, Qt::LeftButton);
      QCOMPARE(field->echoMode(), QLineEdit::Normal);
      if (round == 0) {
        if (!f.host->isActiveWindow() || true)
          QVERIFY(saveScreenshot(f.host.get(), "admin_wifi.png", dialog));
        QTest::mouseClick(dialog->findChild<QPushButton*>("connectButton"), Qt::LeftButton);
      } else {
        QTest::mouseClick(named<QPushButton>(dialog, "Cancel"), Qt::LeftButton);
      }
      QTRY_VERIFY(!wifi->passwordDialog());
    }
    const QString expected =
        QStringLiteral("{\"action\":\"connect\",\"ssid\":\"Guest\",\"password\":\"  pa ss \\\"x\\\"  \"}");
    // One frame for two dialogs: the cancelled round sent nothing. In the frame each quotation
    // mark has its backslash and the blanks at the ends are kept.
    QCOMPARE(f.frames().filter("connect"), QStringList{expected});
    // Guest is the third tile, so its index is 2.
    QCOMPARE(tileStates(wifi->tiles()).at(2), QStringLiteral("Guest: Connecting..."));
    // The joining tile opens nothing.
    QTest::mouseClick(tileTitled(wifi->tiles(), "Guest"), Qt::LeftButton);
    QVERIFY(!wifi->passwordDialog());
    QVERIFY(log.count("Sending WebSocket payload: {\"action\":\"connect\",\"ssid\":\"Guest\"}") == 1);
    // Searches for the middle of the password, which has neither outer blanks nor quotation marks,
    // so a trimmed or escaped copy would be found too.
    for (const QString& line : log.lines()) QVERIFY2(!line.contains("pa ss"), qPrintable(line));
  }

  // Templates as the player sends them: other types show their text form, only true runs.
  void templateFieldsOfOtherTypes() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    showTab(screen, 2);
    // The number 5 becomes the title "5", and the bare string "plain" serves as a template by
    // itself. The text "true" is not the boolean true, so the first template stays off.
    f.player->sendText(QStringLiteral(
        R"({"flytxt":{"isShow":true,"animation":false,"random_color":true,"templates":[{"name":5,"text":null,"isShow":"true"},"plain",{"name":"On","text":"runs","isShow":true}]}})"));
    FlyingTextTab* tab = screen->flyingTextTab();
    const auto shown = [tab] {
      QStringList out;
      for (QCheckBox* box : tab->templateBoxes())
        out << box->accessibleName() + (box->isChecked() ? " on" : " off");
      return out;
    };
    // The lambda is called again at each try, so it reads the boxes that exist at that moment and
    // not those from before the message.
    QTRY_COMPARE(shown(), (QStringList{"5 off", "plain off", "On on"}));
    // The three flags are mixed on purpose, on, on and off, so that an option tied to the wrong
    // field is likely to show.
    QVERIFY(tab->optionChip(cmd::FlyingTextOption::Live)->isChecked());
    QVERIFY(tab->optionChip(cmd::FlyingTextOption::RandomColor)->isChecked());
    QVERIFY(!tab->optionChip(cmd::FlyingTextOption::Animation)->isChecked());
    // An empty list: no rows, the chips still work.
    f.player->sendText(QStringLiteral(
        R"({"flytxt":{"isShow":false,"animation":false,"random_color":false,"templates":[]}})"));
    QTRY_COMPARE(tab->templateBoxes().size(), 0);
    // The message has just set the animation to off, so this tap turns it on and sends 1, the
    // reverse of the "Pause" row above.
    QTest::mouseClick(tab->optionChip(cmd::FlyingTextOption::Animation), Qt::LeftButton);
    QVERIFY(f.admin()->flyingText().animation);
    QCOMPARE(f.frames().filter("flytxtanimation"),
             QStringList{QStringLiteral("{'flytxtanimation': '1', 'adminkey': '%1'}").arg(f.key())});
  }

  // One long unbroken template text wraps inside its row: the list stays as wide as the page.
  void longUnbrokenTemplateWraps() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    screen->selectTab(2);
    // 300 letters without a blank give ordinary word wrapping no place to break, so the row has to
    // break inside the word.
    const QString run(300, QLatin1Char('W'));
    f.player->sendText(QStringLiteral(R"({"flytxt":{"isShow":true,"animation":false,"random_color":false,)"
                                      R"("templates":[{"name":"%1","text":"%1","isShow":true}]}})")
                           .arg(run));
    FlyingTextTab* tab = screen->flyingTextTab();
    QTRY_COMPARE(tab->templateBoxes().size(), 1);
    QCOMPARE(tab->templateBoxes().first()->accessibleName(), run);
    // The boxes exist before their rows have their final sizes; the pause lets the layout finish
    // before anything is measured.
    QTest::qWait(50);
    int seen = 0;
    for (QLabel* label : tab->findChildren<QLabel*>()) {
      if (!label->text().contains(QLatin1String("WWWW"))) continue;
      ++seen;
      // Inside the view it scrolls in, and no wider than the page.
      QWidget* view = label->parentWidget();
      while (view && !qobject_cast<QAbstractScrollArea*>(view->parentWidget())) view = view->parentWidget();
      // The climb stops at the widget directly inside the scroll area, which is the part that can
      // be seen. It ends in null for a label that is not in a scroll area.
      QVERIFY(view);
      // The right edge in the view's own coordinates: a label starting at 20 and 300 wide ends at
      // 320. Checking the width alone would miss a label that is pushed out sideways.
      const int right = label->mapTo(view, QPoint(label->width(), 0)).x();
      QVERIFY2(right <= view->width() && label->width() <= tab->width(),
               qPrintable(QStringLiteral("%1 wide, right edge %2 of %3").arg(label->width()).arg(right).arg(view->width())));
    }
    // The template's name and its text each have a label. The count also keeps the test from
    // passing when the loop found nothing to measure.
    QCOMPARE(seen, 2);
  }

  // What the player names is shown literally, never as markup.
  void playerTextsArePlain() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QTRY_COMPARE(f.audio()->devices().size(), 3);
    f.player->sendText(QStringLiteral(
        R"({"audio_devices_payload":{"audio_output_devices":[{"label":"<b>Spk</b>","value":"s"}]},)"
        R"("wifi_scan":{"networks":["<i>Net</i>"]},)"
        R"("flytxt":{"isShow":false,"animation":false,"random_color":false,"templates":[{"name":"<u>T</u>","text":"<img src=x>","isShow":false}]}})"));
    // One message feeds three panels, so each is waited for before the labels are collected.
    QTRY_COMPARE(f.wifi()->networks(), QStringList{"<i>Net</i>"});
    QTRY_COMPARE(f.audio()->devices().size(), 1);
    QTRY_COMPARE(screen->flyingTextTab()->templateBoxes().size(), 1);
    QStringList seen;
    for (QWidget* root : QList<QWidget*>{screen->audioTab(), screen->wifiTab(), screen->flyingTextTab()})
      for (QLabel* label : root->findChildren<QLabel*>())
        if (label->text().contains('<')) {
          seen << label->text();
          // A QLabel left at its default guesses the format from the text and would render these
          // strings as markup, so plain text has to be set explicitly.
          QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    // The four are the device label, the network name, and the template's name and text. A label
    // that had dropped the tags would be missing from this count.
    QCOMPARE(seen.size(), 4);
  }

  // A tap beside the password dialog closes it and joins nothing.
  void passwordDialogClosesOnTapOutside() {
    f.player->setWifiConnectedSsid("");
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    showTab(screen, 1);
    QTest::mouseClick(screen->wifiTab()->refreshButton(), Qt::LeftButton);
    QTRY_COMPARE(screen->wifiTab()->tiles().size(), 3);
    QTest::mouseClick(screen->wifiTab()->tiles().first(), Qt::LeftButton);
    QDialog* dialog = screen->wifiTab()->passwordDialog();
    QVERIFY(dialog);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("passwordField"), "abc");
    // Sent to the native window and not to a chosen widget, so it travels the way a real tap does.
    // The point is 8 pixels from the left and bottom edges, away from the dialog.
    QTest::mouseClick(f.host->windowHandle(), Qt::LeftButton, {}, QPoint(8, f.host->height() - 8));
    QTRY_VERIFY(!screen->wifiTab()->passwordDialog());
    // The dialog held a typed password when it was closed, so an empty list shows that closing it
    // does not count as confirming.
    QCOMPARE(f.frames().filter("connect"), QStringList{});
    QCOMPARE(f.wifi()->wifiState(), WifiState::idle);
  }

  // The selected tab is the one on screen: a tap, a swipe or the keyboard; 0 each time the page opens.
  void selectedTabFollowsTheView() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QCOMPARE(f.admin()->selectedTab(), 0);
    QVERIFY(!screen->saveButton()->isVisible());
    QTest::mouseClick(screen->tabButtons()[2], Qt::LeftButton);
    QCOMPARE(screen->pages()->currentIndex(), 2);
    QVERIFY(screen->saveButton()->isVisible());
    // Moves the pager without touching the tab buttons, so the controller has to follow the view
    // here, whereas above the view followed the button.
    screen->pages()->setCurrentIndex(3);  // as a swipe ends
    QCOMPARE(f.admin()->selectedTab(), 3);
    QVERIFY(!screen->saveButton()->isVisible());
    screen->tabButtons()[3]->setFocus();
    QTest::keyClick(screen->tabButtons()[3], Qt::Key_Left);
    QCOMPARE(f.admin()->selectedTab(), 2);
    QCOMPARE(screen->pages()->currentIndex(), 2);
    QVERIFY(screen->saveButton()->isVisible());
    // Tab 2 was selected up to this point, so finding 0 afterwards shows a real reset and not a
    // leftover value.
    screen = f.openAdmin();
    QCOMPARE(f.admin()->selectedTab(), 0);
    QCOMPARE(screen->pages()->currentIndex(), 0);
    QVERIFY(!screen->saveButton()->isVisible());
  }

  // Every control has a name and Tab reaches it.
  void keyboardReach() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QTRY_COMPARE(f.audio()->devices().size(), 3);
    // Puts two networks straight into the controller, so the Wi-Fi tab has tiles to reach without
    // a scan.
    f.wifi()->updateWifiScanData(Json{{"networks", Json::array({"A", "B"})}});
    for (int tab = 0; tab < 4; ++tab) {
      showTab(screen, tab);
      QWidget* page = screen->pages()->page(tab);
      QList<QWidget*> controls;
      // Collects what should be reachable: visible, enabled widgets that accept Tab. Scroll areas
      // may take the focus as well but are not controls that need a name.
      for (QWidget* w : page->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled() &&
            !qobject_cast<QAbstractScrollArea*>(w))
          controls << w;
      controls += screen->tabButtons();
      // The tab buttons were added to the list, so the threshold also asks for controls from the
      // page itself and catches a tab that came up empty.
      QVERIFY(controls.size() > 4);
      QSet<QWidget*> reached;
      screen->tabButtons()[0]->setFocus(Qt::TabFocusReason);
      const auto allReached = [&] {
        return std::all_of(controls.begin(), controls.end(), [&](QWidget* w) { return reached.contains(w); });
      };
      // Tab runs in a circle, so a control outside it would never be reached; the limit of 300
      // steps ends the search and lets the checks below name that control.
      for (int i = 0; i < 300 && !allReached(); ++i) {
        // Recorded before the key is pressed, so the button where the round starts counts as
        // reached.
        if (QWidget* now = QApplication::focusWidget()) reached.insert(now);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }

      for (QWidget* control : controls) {
        QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
        QVERIFY2(reached.contains(control),
                 qPrintable(QString::number(tab) + QStringLiteral(": ") + control->accessibleName()));
      }
    }
    CustomTimeSheet* sheet = openCustomSheet(screen, false);
    // The sheet takes the focus when it opens, so the keyboard starts at the hours and not on the
    // page behind it.
    QVERIFY(sheet->hoursWheel()->hasFocus());
    QTest::keyClick(sheet->hoursWheel(), Qt::Key_Tab);
    QVERIFY(sheet->minutesWheel()->hasFocus());
    QTest::keyClick(sheet->minutesWheel(), Qt::Key_Tab);
    QVERIFY(sheet->confirmButton()->hasFocus());
    QCOMPARE(sheet->confirmButton()->accessibleName(), QStringLiteral("CONFIRM & APPLY"));
  }

  // Snack bars wait for one another; a top one shows at the top.
  void snackBarsQueue() {
    // Any page would do; it supplies the window in which the overlay shows its snack bars.
    f.openPage(PageId::DiskInfo);
    Overlay& overlay = Overlay::instance();
    overlay.showSnackBar("First", "one", NoticeStyle::Info, 300,
                         SnackBarLook::tinted(Qt::black, SnackPlacement::Top, 0xe86c, Qt::green));
    overlay.showSnackBar("Second", "two", NoticeStyle::Success, 300);
    QWidget* first = overlay.currentSnackBar();
    QVERIFY(first);
    QCOMPARE(first->accessibleName(), QStringLiteral("First"));
    QVERIFY(first->y() < f.host->height() / 2);
    QVERIFY(first->findChild<QLabel*>("snackBarIcon"));
    // The second bar is held back while the first is up, so it is counted as waiting and is not
    // yet the current one.
    QCOMPARE(overlay.waitingSnackBars(), 1);
    // There may be a moment with no bar between the two, so the pointer is tested before its name
    // is read.
    QTRY_VERIFY(overlay.currentSnackBar() && overlay.currentSnackBar()->accessibleName() == "Second");
    // The second bar was given no look of its own and so appears in the lower half, while the
    // first asked for the top.
    QVERIFY(overlay.currentSnackBar()->y() > f.host->height() / 2);
    QCOMPARE(overlay.waitingSnackBars(), 0);
    QTRY_VERIFY(!overlay.currentSnackBar());
  }

  // The page as the main screen shows it: chosen by its index, over the main screen's background.
  void inTheMainScreen() {
    QVERIFY(f.connectAdmin());
    // A local object, so the main screen is deleted at the end of this test, before cleanup tears
    // down the controllers it works with.
    auto main = std::make_unique<TabletMainScreen>();
    main->resize(1280, 800);
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    f.tablet->selectedMenuIndex.set(toIndex(PageId::Admin));
    QTRY_VERIFY(main->findChild<AdminScreen*>());
    AdminScreen* screen = main->findChild<AdminScreen*>();
    QVERIFY(!screen->isLocked());
    QTRY_COMPARE(screen->audioTab()->tiles().size(), 3);
    showTab(screen, 3);
    // The slide's own duration plus 100 ms of slack, so that the picture shows a page at rest.
    QTest::qWait(SwipePages::kSlideMs + 100);
    QVERIFY(saveScreenshot(main.get(), "admin_in_main_screen.png"));
    f.tablet->selectedMenuIndex.set(toIndex(PageId::DiskInfo));
    QTRY_VERIFY(main->findChild<DiskInfoWidget*>());
    QTest::qWait(900);  // the rings have filled
    QVERIFY(saveScreenshot(main.get(), "disk_info_in_main_screen.png"));
  }

  // Pictures of the tabs at desktop width.
  void screenshots() {
    QVERIFY(f.connectAdmin());
    AdminScreen* screen = f.openAdmin();
    QTRY_COMPARE(f.audio()->devices().size(), 3);
    QTest::qWait(SwipePages::kSlideMs + 100);
    QVERIFY(saveScreenshot(f.host.get(), "admin_audio.png"));
    showTab(screen, 2);
    // The rows come from the player's template list, so the picture waits until all three are
    // there.
    QTRY_COMPARE(screen->flyingTextTab()->templateBoxes().size(), 3);
    QTest::qWait(SwipePages::kSlideMs + 100);
    QVERIFY(saveScreenshot(f.host.get(), "admin_flying_text.png"));
    showTab(screen, 3);
    QTest::qWait(SwipePages::kSlideMs + 100);
    QVERIFY(saveScreenshot(f.host.get(), "admin_session.png"));
    QVERIFY(openCustomSheet(screen, true));
    QVERIFY(saveScreenshot(f.host.get(), "admin_session_custom.png"));
    // The sheet would otherwise still cover the page in the narrow picture below.
    Overlay::instance().closeBottomSheet();
    // A phone's width: the tabs share it, the panels stack.
    f.host->resize(400, 780);
    showTab(screen, 0);
    QTest::qWait(SwipePages::kSlideMs + 100);
    QVERIFY(saveScreenshot(f.host.get(), "admin_audio_narrow.png"));
  }
};

// The test class is declared in a .cpp file, so its generated meta-object code has to be included
// after the class, as the last line does.
QTEST_MAIN(TestAdminPage)
#include "tst_admin_page.moc"
