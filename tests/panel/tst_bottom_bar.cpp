// The bottom control bar against the fake player: the frame of every button, replay's delayed pair
// (also after the bar is gone), the user's button order, the TV Mode page rule, the audio-track buttons
// from "audiotracks", the tempo stepper's "seteq" and its bounds, and no input while slid away.
#include "panel_helpers.h"

#include "core/helpers/icons.h"
#include "core/protocol/bounds.h"

#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "shared/widgets/progress_ring.h"
#include "shared/widgets/step_control.h"
#include "shell/tablet_bottom_bar.h"
#include "shell/tabletmain_controller.h"

#include <QFrame>

#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Goes between the frame's opening and the row's tail, giving for example {"seteq":[[1.1,
// ...],13.0,12.0]}. Because the whole text is compared, a tempo step that disturbed a band value
// would fail too.
const QString kSeteqBands = "[1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1]";

}  // namespace

// Each data row gets its own fixture and its own bar, because Qt Test runs init and cleanup around
// every row. A test sets the state it needs, builds the bar under host, clicks buttons found by
// accessible name, and then reads what the fake player received. setUp clears the player's
// records, so the frames counted are those sent during the row itself.
class TestBottomBar : public QObject {
  Q_OBJECT
  PanelFixture p;
  // Owns the bar through Qt's parent-child tree; resetting it deletes the bar as well.
  std::unique_ptr<QWidget> host;
  // Not owning: it dangles after host is reset or the bar is deleted, so a test must assign it
  // before use.
  TabletBottomBar* bar = nullptr;

  // Shows every button of the settings list (or only the given ids) and builds a shown bar.
  void makeBar(const QStringList& onlyIds = {}) {
    // The settings, the shown flag and the player's "gas" message are all in place before the bar
    // is constructed, so a test starts from a settled bar and not from one still reacting to
    // changes.
    auto& s = p.f.storage->settings.edit();
    // An empty list shows everything; to show nothing, pass an id that matches no button, as
    // emptyListGivesAnEmptyStrip does.
    for (BottomBarButton& b : s.bottomBarButtons) b.isVisible = onlyIds.isEmpty() || onlyIds.contains(b.id);
    p.f.storage->settings.refresh();
    p.f.tablet->isBottomBarShown.set(true);
    // Sing needs the "ar" key to be present; without this push its row in buttonSendsItsFrame
    // would find no button.
    p.push(R"({"gas":{"ar":true}})");
    host = std::make_unique<QWidget>();
    host->resize(1280, 160);
    bar = new TabletBottomBar(host.get());
    bar->setGeometry(20, 60, 1240, TabletBottomBar::kHeight);
    host->show();
  }

 private slots:
  void init() { QVERIFY(p.setUp()); }
  // The widgets go first, while the link and the controllers they were built on are still up. If
  // the test already deleted the bar, it has left host's child list, so nothing is deleted twice.
  void cleanup() {
    host.reset();
    p.tearDown();
  }

  // Names are the accessible names and frames are matched character for character, including the
  // single quotes and the space before 'opt'.
  void buttonSendsItsFrame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::newRow("osd") << "OSD"
                         << "{'send':{'cmd':'v_ctrlbar'}}";
    QTest::newRow("stop") << "Stop"
                          << "{'send':{'cmd':'stop'}}";
    QTest::newRow("list") << "List"
                          << "{'send':{'cmd':'v_playlist'}}";
    QTest::newRow("sing") << "Sing"
                          << "{'send':{'cmd':'sing'}}";
    QTest::newRow("vol_minus") << "Vol -"
                               << "{'send':{'cmd':'vol_minus'}}";
    QTest::newRow("prev") << "Prev"
                          << "{'send':{'cmd':'prev'}}";
    QTest::newRow("fb") << "- RW"
                        << "{'send':{'cmd':'fb'}}";
    QTest::newRow("play_pause") << "Play/Pause"
                                << "{'send':{'cmd':'play'}}";
    QTest::newRow("ff") << "+ FF"
                        << "{'send':{'cmd':'ff'}}";
    QTest::newRow("next") << "Next"
                          << "{'send':{'cmd':'nxt'}}";
    QTest::newRow("vol_plus") << "Vol +"
                              << "{'send':{'cmd':'vol_plus'}}";
    QTest::newRow("achl") << "L"
                          << "{'send':{'cmd':'achl'}}";
    QTest::newRow("achs") << "S"
                          << "{'send':{'cmd':'achs'}}";
    QTest::newRow("achr") << "R"
                          << "{'send':{'cmd':'achr'}}";
    // No "audiotracks" message has been pushed here: one track button is there from the start.
    QTest::newRow("audio track") << "AT 1"
                                 << "{'send':{'cmd':'atrack', 'opt':'1'}}";
  }
  void buttonSendsItsFrame() {
    QFETCH(QString, name);
    QFETCH(QString, frame);
    makeBar();
    ControlButton* button = buttonNamed(bar, name);
    QVERIFY2(button, qPrintable(name));
    // Clicking alone would not show that the button can also be reached with the Tab key.
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(p.waitForFrame(frame));
    // waitForFrame is content with one or more copies; this catches a click that was sent twice.
    QCOMPARE(p.frames().count(frame), 1);
  }

  void replaySendsStopThenPlay_data() {
    QTest::addColumn<bool>("deleteBar");
    QTest::addColumn<int>("taps");
    QTest::newRow("one tap") << false << 1;
    QTest::newRow("bar deleted before play") << true << 1;
    QTest::newRow("two quick taps, two pairs") << false << 2;
  }
  // The play follows its stop after the 200 ms set in PanelFixture::setUp. Two quick taps both
  // land inside that delay, so the order is stop, stop, play, play and not two pairs in turn.
  void replaySendsStopThenPlay() {
    QFETCH(bool, deleteBar);
    QFETCH(int, taps);
    makeBar({"replay"});
    ControlButton* replay = buttonNamed(bar, "Replay");
    QVERIFY(replay);
    for (int i = 0; i < taps; ++i) QTest::mouseClick(replay, Qt::LeftButton);
    // Happens within the delay, so the pending play must not depend on the bar being alive.
    if (deleteBar) delete bar;
    QTRY_COMPARE(p.frames().count("{'send':{'cmd':'play'}}"), taps);
    // Longer than the pair delay, so a surplus play would have arrived before the frames are
    // compared.
    QTest::qWait(300);
    QStringList texts;
    QList<qint64> at;
    // Read from the raw records because frames() drops the receive times; pings are skipped here
    // for the same reason as there.
    for (const auto& frame : p.f.player->frames()) {
      if (frame.binary || frame.text == cmd::ping()) continue;
      texts << frame.text;
      at << frame.atMs;
    }
    QStringList expected;
    for (int i = 0; i < taps; ++i) expected << "{'send':{'cmd':'stop'}}";
    for (int i = 0; i < taps; ++i) expected << "{'send':{'cmd':'play'}}";
    QCOMPARE(texts, expected);
    // The first play stands right after all the stops: with two taps this is at[2] - at[0], the
    // first stop to the first play.
    const qint64 gap = at[taps] - at[0];
    QVERIFY2(gap >= 150 && gap < 600, qPrintable(QString::number(gap)));  // receive times jitter a little
  }

  void defaultListInOrder_data() {
    QTest::addColumn<QString>("gas");
    QTest::addColumn<bool>("sing");
    QTest::newRow("ar granted") << R"({"gas":{"ar":true}})" << true;
    // The presence of "ar" decides, not its value.
    QTest::newRow("ar false still sings") << R"({"gas":{"ar":false}})" << true;
    QTest::newRow("no ar, no Sing") << R"({"gas":{"va":true}})" << false;
  }
  // Does not use makeBar, which would overwrite the visibility flags whose defaults are under
  // test. The host is never shown; visibleButtonNames asks whether a button would be visible
  // within its window, so that does not matter.
  void defaultListInOrder() {
    QFETCH(QString, gas);
    QFETCH(bool, sing);
    p.push(gas);
    p.f.tablet->isBottomBarShown.set(true);
    host = std::make_unique<QWidget>();
    bar = new TabletBottomBar(host.get());
    QStringList expected{"Home", "TV Mode",    "Stop", "Replay", "Sing",  "Vol -", "Prev",
                         "- RW", "Play/Pause", "+ FF", "Next",   "Vol +", "AT 1"};
    if (!sing) expected.removeAll("Sing");
    QCOMPARE(visibleButtonNames(bar), expected);
    // Sing brings a divider with it, and hiding it must not leave a stray one behind.
    QCOMPARE(bar->findChildren<QFrame*>("bottomBarDivider").size(), sing ? 2 : 1);
  }

  // Page 123 is the one the TV Mode button opens. The button must follow the selected page whether
  // the page was changed elsewhere or by its own click.
  void tvModeIsInactiveOnItsOwnPage() {
    makeBar({"home", "tv"});
    ControlButton* tv = buttonNamed(bar, "TV Mode");
    p.f.tablet->setSelectedMenuIndex(123);
    QVERIFY(tv->isInactive());
    p.f.tablet->setSelectedMenuIndex(1);
    QVERIFY(!tv->isInactive());
    QTest::mouseClick(tv, Qt::LeftButton);
    QCOMPARE(p.f.tablet->selectedMenuIndex(), 123);
    QVERIFY(tv->isInactive());
    QTest::mouseClick(buttonNamed(bar, "Home"), Qt::LeftButton);
    QCOMPARE(p.f.tablet->selectedMenuIndex(), 0);
  }

  void audioTrackButtonsFromThePlayer_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
    QTest::newRow("more than a disc holds") << 100;
    QTest::newRow("the largest integer") << 2147483647;
  }
  // The count comes from the player, so the bar must cap it at kMaxAudioTracks; uncapped, the last
  // row would ask for over two billion buttons.
  void audioTrackButtonsFromThePlayer() {
    QFETCH(int, count);
    makeBar({"audio_tracks"});
    p.push(QString(R"({"audiotracks":%1})").arg(count));
    QStringList expected;
    for (int k = 1; k <= std::min(count, protocol::kMaxAudioTracks); ++k) expected << QString("AT %1").arg(k);
    QCOMPARE(visibleButtonNames(bar), expected);
    // With no tracks the group's container has to go too, not just its buttons.
    QCOMPARE(bar->findChild<QWidget*>("bottomBarTracks")->isVisibleTo(bar), count > 0);
    if (count < 2) return;
    QTest::mouseClick(buttonNamed(bar, "AT 2"), Qt::LeftButton);
    QVERIFY(p.waitForFrame("{'send':{'cmd':'atrack', 'opt':'2'}}"));
  }

  // The model runs from 0 to 24 and the label shows the tempo minus 12: 13 reads "+1", 8 reads
  // "-4". The closing 12.0 in the frame stays the same in every row, since only tempo moves.
  void tempoStepSendsTheModelAndStopsAtTheBound_data() {
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("sent");  // empty: nothing goes out
    QTest::addColumn<QString>("shown");
    QTest::newRow("12 up") << 12.0 << 1 << (",13.0,12.0]}") << "+1";
    QTest::newRow("23 up to the top") << 23.0 << 1 << (",24.0,12.0]}") << "+12";
    QTest::newRow("at 24 up: nothing") << 24.0 << 1 << QString() << "+12";
    QTest::newRow("1 down to the bottom") << 1.0 << -1 << (",0.0,12.0]}") << "-12";
    QTest::newRow("at 0 down: nothing") << 0.0 << -1 << QString() << "-12";
    QTest::newRow("9 down") << 9.0 << -1 << (",8.0,12.0]}") << "-4";
  }
  void tempoStepSendsTheModelAndStopsAtTheBound() {
    QFETCH(double, start);
    QFETCH(int, direction);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    auto* eq = Registry::instance().find<EqualizerController>();
    // Set before makeBar, so the stepper is built from the starting value.
    eq->equalizer.edit().tempo = start;
    eq->equalizer.refresh();
    makeBar({"tempo_ctrl", "key_ctrl"});
    auto* tempo = bar->findChild<StepControl*>("bottomBarTempo");
    QVERIFY(tempo && bar->findChild<StepControl*>("bottomBarKey"));
    QTest::mouseClick(direction > 0 ? tempo->plusButton() : tempo->minusButton(), Qt::LeftButton);
    // Silence cannot be waited for, so a fixed pause stands in before checking that nothing was
    // sent and the model did not move.
    if (sent.isEmpty()) {
      QTest::qWait(200);
      QCOMPARE(p.frames(), QStringList());
      QCOMPARE(eq->equalizer().tempo, start);
    } else {
      const QString expected = "{\"seteq\":[" + kSeteqBands + sent;
      QVERIFY2(p.waitForFrame(expected), qPrintable(p.frames().join('\n')));
      QCOMPARE(p.frames().size(), 1);
      QCOMPARE(eq->equalizer().tempo, start + direction);
    }
    QCOMPARE(tempo->valueText(), shown);
  }

  // The click follows the flag with no wait between, so input has to stop at once and not when the
  // slide ends. The second half proves that the silence came from the flag and not from a dead
  // button.
  void hiddenBarTakesNoInput() {
    makeBar({"stop"});
    p.f.tablet->isBottomBarShown.set(false);
    QTest::mouseClick(buttonNamed(bar, "Stop"), Qt::LeftButton);
    QTest::qWait(200);
    QCOMPARE(p.frames(), QStringList());
    p.f.tablet->isBottomBarShown.set(true);
    QTest::mouseClick(buttonNamed(bar, "Stop"), Qt::LeftButton);
    QVERIFY(p.waitForFrame("{'send':{'cmd':'stop'}}"));
  }

  void emptyListGivesAnEmptyStrip() {
    makeBar({"none"});
    QCOMPARE(visibleButtonNames(bar), QStringList());
  }

  void screenshotWhilePlaying() {
    // Starts real playback on the fake player, so the bar is built with a play state and a
    // position already known.
    p.f.link()->sendData(QStringLiteral("{'addtoandplay':'1003_x'}"));
    auto* data = Registry::instance().find<ServerDataController>();
    QTRY_COMPARE(data->playState(), PlayState::Play);
    QTRY_VERIFY(data->percent() > 0.0);
    auto& s = p.f.storage->settings.edit();
    for (BottomBarButton& b : s.bottomBarButtons)
      b.isVisible = !QStringList{"osd", "list", "achl", "achs", "achr"}.contains(b.id);
    p.f.storage->settings.refresh();
    p.f.tablet->isBottomBarShown.set(true);
    p.push(R"({"gas":{"ar":true}})");
    host = std::make_unique<QWidget>();
    host->setObjectName("desk");
    host->setStyleSheet(
        "#desk { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1b2a44,"
        " stop:0.5 #0d1522, stop:1 #2a1830); }");
    host->setAttribute(Qt::WA_StyledBackground);
    host->resize(1440, 180);
    bar = new TabletBottomBar(host.get());
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    // At most 1400 wide and centred in the 1440 host: a bar of 1400 starts at x = 20, one of 1000
    // at x = 220.
    const int w = std::min(bar->sizeHint().width(), 1400);
    bar->setGeometry((1440 - w) / 2, 70, w, TabletBottomBar::kHeight);
    p.push(R"({"positionchanged":96})");
    // The picture shows the playing state: progress on the ring and the pause look of play/pause.
    QTRY_VERIFY(bar->findChild<ProgressRing*>("bottomBarProgress")->value() > 0.0);
    QTRY_COMPARE(bar->findChild<ControlButton*>("bottomBarPlayPause")->glyph(), icons::kPause);
    // Sing has its own picture, not the microphone of the audio-track buttons.
    QTRY_VERIFY(bar->findChild<ControlButton*>("bottomBarButton_Sing"));
    QVERIFY(!bar->findChild<ControlButton*>("bottomBarButton_Sing")->picture().isNull());
    // Passing the host's size avoids the 48 pixel margin that saveScreenshot adds by default.
    QVERIFY(saveScreenshot(host.get(), "bottom_bar.png", host->size()));
  }
};

// The class is declared in a .cpp file, so its generated meta-object code has to be included after
// it.
QTEST_MAIN(TestBottomBar)
#include "tst_bottom_bar.moc"
