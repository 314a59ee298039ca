// The voice-on-air page against the fake player, with the real audio recorder plug-in over a fake capture:
// the gain in tenths with its meter and light impulses, the toggle awaited (refused permission, taps
// while a start runs, heavy impulses), the microphone stopped when the page goes on air or during a
// start, the level fed from the chunks sent, the visualiser, the bar's actions by width, keyboard reach
// and screenshots.
#include "../equalizer/page_fixture.h"

#include "audio_recorder_plugin.h"
#include "core/helpers/haptics.h"
#include "features/remote/remote_control_dialog.h"
#include "features/sing/gain_meter.h"
#include "features/sing/mic_button.h"
#include "features/sing/mic_visualizer.h"
#include "features/sing/singscreen.h"

#include <QtEndian>

#include <cmath>
#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Samples as the device would deliver them; the test says when and what.
class FakeCapture final : public AudioCapture {
 public:
  // When set, start() parks the callback in pending instead of calling it, so a test can act while
  // the start is still open and finish it with answerStart().
  bool answerLater = false;
  int starts = 0;
  int stops = 0;
  Started pending;

  void start(const CaptureFormat&, Started started) override {
    ++starts;
    if (answerLater)
      pending = std::move(started);
    else
      started({}, {});
  }
  // Dropping the parked callback means an answerStart() that comes after a stop finds nothing to
  // call.
  void stop() override {
    ++stops;
    pending = nullptr;
  }
  // The callback is moved out and pending cleared before the call, because a moved-from callable
  // has no guaranteed state and the call itself may lead back into start() or stop().
  void answerStart() {
    Started started = std::move(pending);
    pending = nullptr;
    if (started) started({}, {});
  }
  void deliver(const QByteArray& bytes) { emit bytesCaptured(bytes); }
};

// A 440 Hz sine at 16 kHz, amplitude given, continuing from the phase of the previous call.
QByteArray sine(int samples, double amplitude, int& phase) {
  QByteArray out(samples * 2, Qt::Uninitialized);
  // The phase advances through the caller's variable. 256 samples hold 440 * 256 / 16000 = 7.04
  // periods, so restarting at zero for each chunk would put a jump into the tone.
  for (int i = 0; i < samples; ++i, ++phase) {
    const auto s = qint16(std::lround(amplitude * std::sin(2 * M_PI * 440.0 * phase / 16000.0)));
    qToLittleEndian(s, out.data() + 2 * i);
  }
  return out;
}

// Counts are running totals, so a test with several steps expects sums, such as 7 clicks up and 9
// down giving 16.
int impulses(Haptics::Impulse kind) { return Haptics::instance().count(kind); }

}  // namespace

// Each test drives the page by mouse or keyboard and checks both ends: the state of the link and
// page on one side, the fake capture's counters and the player's received frames on the other. The
// recorder between them is the real plug-in, reached through the messenger.
class TestSingScreen : public QObject {
  Q_OBJECT
  PageFixture p;
  // Not owned: the recorder holds the capture, so this pointer is good from init() until cleanup()
  // resets the recorder.
  FakeCapture* capture = nullptr;
  std::unique_ptr<AudioRecorderPlugin> recorder;
  std::unique_ptr<SingScreen> screen;
  // Read by the handler at the moment of each request, so a test may change it after init() as
  // long as it does so before the tap.
  QString permission = "granted";
  int phase = 0;

  WebsocketController* link() { return p.f.link(); }
  void open(QSize size = {1280, 800}) {
    screen = std::make_unique<SingScreen>(link(), p.f.storage, p.f.tablet);
    QVERIFY(showActive(screen.get(), size));
  }
  void tap() { QTest::mouseClick(screen->micButton(), Qt::LeftButton); }
  // Needs a granted permission and a capture that answers at once; with answerLater set the wait
  // would time out. The wait is there because the tap sets off a chain of asynchronous replies.
  void goOnAir() {
    tap();
    QTRY_VERIFY(link()->isMicOn());
    QVERIFY(recorder->isRecording());
  }

 private slots:
  void init() {
    QVERIFY(p.setUp());
    permission = "granted";
    engine::messenger().setMethodHandler(
        channels::kPermissions,
        [this](const QString&, const QVariant&, const engine::MethodReply& r) { r.success(permission); });
    auto owned = std::make_unique<FakeCapture>();
    // The raw pointer has to be taken before the next line moves the ownership away.
    capture = owned.get();
    recorder = std::make_unique<AudioRecorderPlugin>(engine::messenger(), std::move(owned));
  }
  void cleanup() {
    // The page goes first because it was built on the fixture's link, storage and tablet, then the
    // recorder, and the fixture last.
    screen.reset();
    recorder.reset();
    p.tearDown();
  }

  void gainMeter_data() {
    QTest::addColumn<double>("gain");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lit");
    QTest::newRow("start") << 0.3 << "30%" << 3;
    QTest::newRow("80 %") << 0.8 << "80%" << 8;
    QTest::newRow("100 %") << 1.0 << "100%" << 10;
    QTest::newRow("10 %") << 0.1 << "10%" << 1;
  }
  void gainMeter() {
    QFETCH(double, gain);
    QFETCH(QString, text);
    QFETCH(int, lit);
    // Set before the page exists, so the text and meter must come from the value found at opening
    // and not from a change signal.
    link()->micGain.set(gain);
    open();
    QCOMPARE(screen->gainText(), text);
    GainMeter* meter = screen->meter();
    QCOMPARE(meter->litSegments(), lit);
    const QColor cyan = meter->segmentColour(1);
    // With 8 or more lit this samples the last lit segment. With fewer it samples an unlit one,
    // but then the loop compares lit segments with cyan alone, so the value goes unused.
    const QColor orange = meter->segmentColour(std::max(lit, 8));
    for (int i = 1; i <= GainMeter::kSegments; ++i) {
      if (i > lit)
        QCOMPARE(meter->segmentColour(i).alpha(), 26);
      else
        QCOMPARE(meter->segmentColour(i), i <= 7 ? cyan : orange);
    }
    // Without this check a meter painted in a single colour would pass the loop above.
    if (lit >= 8) QVERIFY(orange != cyan);
  }

  void gainStepsInTenthsWithinBounds() {
    open();
    // The gain starts at 0.3, so seven steps of 0.1 reach 1.0. QCOMPARE on doubles is fuzzy, which
    // absorbs the rounding of repeated tenths.
    for (int i = 0; i < 7; ++i) QTest::mouseClick(screen->gainUpButton(), Qt::LeftButton);
    QCOMPARE(link()->micGain(), 1.0);
    QCOMPARE(impulses(Haptics::Impulse::Light), 7);
    QTest::mouseClick(screen->gainUpButton(), Qt::LeftButton);  // at the top: nothing
    QCOMPARE(link()->micGain(), 1.0);
    QCOMPARE(impulses(Haptics::Impulse::Light), 7);
    QCOMPARE(screen->gainText(), QString("100%"));
    // Nine steps lead from 1.0 down to 0.1, the lower bound, and bring the light impulses to 7 + 9
    // = 16.
    for (int i = 0; i < 9; ++i) QTest::mouseClick(screen->gainDownButton(), Qt::LeftButton);
    QCOMPARE(link()->micGain(), 0.1);
    QCOMPARE(impulses(Haptics::Impulse::Light), 16);
    QTest::mouseClick(screen->gainDownButton(), Qt::LeftButton);  // at the bottom: nothing
    QCOMPARE(link()->micGain(), 0.1);
    QCOMPARE(impulses(Haptics::Impulse::Light), 16);
    QCOMPARE(screen->gainText(), QString("10%"));
    QCOMPARE(impulses(Haptics::Impulse::Heavy), 0);
  }

  void refusedPermissionStaysReady() {
    permission = "denied";
    open();
    tap();
    // The heavy impulse marks the end of the refused attempt, so the checks below can look at the
    // settled state without waiting.
    QTRY_COMPARE(impulses(Haptics::Impulse::Heavy), 1);
    QVERIFY(!link()->isMicOn());
    QVERIFY(!screen->isBusy());
    QCOMPARE(screen->statusText(), QString("READY TO STREAM"));
    QCOMPARE(screen->titleStatusText(), QString("STUDIO STANDBY"));
    QVERIFY(screen->isNoticeShown());
    // The permission is asked for before the device, so a refusal must leave the capture
    // untouched.
    QCOMPARE(capture->starts, 0);
  }

  void onAirSendsTheGainedToneAndStops() {
    open();
    goOnAir();
    QCOMPARE(impulses(Haptics::Impulse::Heavy), 1);
    QCOMPARE(screen->statusText(), QString("LIVE ON AIR"));
    QCOMPARE(screen->titleStatusText(), QString("LIVE BROADCASTING"));
    QVERIFY(!screen->isNoticeShown());
    QVERIFY(screen->micButton()->isOnAir());
    const QByteArray chunk = sine(256, 8000, phase);
    capture->deliver(chunk);
    QTRY_COMPARE(p.f.player->receivedBinaryFrames().size(), 1);
    // The frame must hold the gained samples, not the raw ones. 0.3 is the starting gain, as this
    // test sets none.
    QCOMPARE(p.f.player->receivedBinaryFrames().first(), WebsocketController::applyGain(chunk, 0.3));
    tap();
    QTRY_VERIFY(!link()->isMicOn());
    QCOMPARE(impulses(Haptics::Impulse::Heavy), 2);
    QVERIFY(!recorder->isRecording());
    QCOMPARE(capture->stops, 1);
    QCOMPARE(screen->statusText(), QString("READY TO STREAM"));
    QVERIFY(screen->isNoticeShown());
  }

  void tapsWhileAStartRunsAreIgnored() {
    capture->answerLater = true;
    open();
    tap();
    // A parked callback proves that the start has reached the device, so the next taps fall inside
    // the open start.
    QTRY_VERIFY(capture->pending);
    QVERIFY(screen->isBusy());
    tap();
    tap();
    QCOMPARE(capture->starts, 1);
    QCOMPARE(capture->stops, 0);
    capture->answerStart();
    QTRY_VERIFY(link()->isMicOn());
    QVERIFY(!screen->isBusy());
    // One impulse for three taps: the ignored ones must not be felt either.
    QCOMPARE(impulses(Haptics::Impulse::Heavy), 1);
  }

  void leavingOnAirStopsTheMicrophone() {
    open();
    goOnAir();
    screen.reset();  // another page index: the shell drops the page
    QVERIFY(!link()->isMicOn());
    // The link is off as soon as the page is destroyed, but the recorder's stop is waited for.
    QTRY_VERIFY(!recorder->isRecording());
    QCOMPARE(capture->stops, 1);
    // Frames and messages from before are cleared, so whatever the last check finds must stem from
    // the chunk delivered after the stop.
    p.f.player->clearRecords();
    capture->deliver(sine(256, 8000, phase));
    QVERIFY(p.flushed().isEmpty() && p.f.player->receivedBinaryFrames().isEmpty());
  }

  void leavingDuringAPendingStartStopsTheMicrophone() {
    capture->answerLater = true;
    open();
    tap();
    QTRY_VERIFY(capture->pending);
    screen.reset();
    // The stop has to reach the device although the start was never answered and the link never
    // reported the microphone as on.
    QTRY_COMPARE(capture->stops, 1);
    capture->answerStart();  // a late answer, if the device still gave one, changes nothing
    QVERIFY(!recorder->isRecording());
    QVERIFY(!link()->isMicOn());
    QCOMPARE(impulses(Haptics::Impulse::Heavy), 0);  // the completion touched nothing
    capture->deliver(sine(256, 8000, phase));
    QVERIFY(p.flushed().isEmpty() && p.f.player->receivedBinaryFrames().isEmpty());
  }

  void levelFollowsTheSentChunks() {
    link()->micGain.set(1.0);
    open();
    QCOMPARE(link()->micAmplitude(), 0.0);
    goOnAir();
    // A full-scale sine: RMS -3 dBFS.
    QTRY_VERIFY2(
        [&] {
          // Each retry delivers a fresh chunk, since the level moves with the chunks sent. The
          // scale maps -60..0 dBFS to 0..1, so -3 dBFS gives (60 - 3) / 60 = 0.95.
          capture->deliver(sine(256, 32767, phase));
          return std::abs(link()->micAmplitude() - 0.95) < 0.01;
        }(),
        qPrintable(QString::number(link()->micAmplitude())));
    QTRY_VERIFY([&] {
      // 512 zero bytes are 256 silent samples. Silence has no finite decibel value, so the level
      // must end at exactly 0.
      capture->deliver(QByteArray(512, '\0'));
      return link()->micAmplitude() == 0.0;
    }());
    // A tenth of full scale at 30 %: -33.5 dBFS.
    link()->micGain.set(0.3);
    QTRY_VERIFY([&] {
      capture->deliver(sine(256, 3276.7, phase));
      // The parts add up: -20 dB for the tenth, -10.46 dB for the gain of 0.3 and -3.01 dB for the
      // RMS of a sine make -33.47 dBFS, a level of about 0.44.
      return std::abs(link()->micAmplitude() - (60 - 33.47) / 60) < 0.01;
    }());
    tap();
    QTRY_VERIFY(!link()->isMicOn());
    QCOMPARE(link()->micAmplitude(), 0.0);
  }

  void visualiserBars_data() {
    QTest::addColumn<bool>("onAir");
    QTest::addColumn<double>("level");
    QTest::newRow("off air, loud level") << false << 0.9;
    QTest::newRow("on air, silent") << true << 0.0;
    QTest::newRow("on air, 0.3") << true << 0.3;
    QTest::newRow("on air, loud") << true << 0.8;
  }
  void visualiserBars() {
    QFETCH(bool, onAir);
    QFETCH(double, level);
    open();
    if (onAir) goOnAir();
    // Written straight to the link after going on air; no chunk is delivered here, so the row's
    // level stands.
    link()->micAmplitude.set(level);
    MicVisualizer* v = screen->visualizer();
    QCOMPARE(v->targetHeights().size(), 30);
    const double base = level * 150 + 5;
    for (qreal h : v->targetHeights()) {
      if (!onAir) {
        QCOMPARE(h, 5.0);
        continue;
      }
      // Bars vary within half to one and a half times the base, held to 5..100. Level 0.3 gives
      // base 50 and bars of 25 to 75; level 0.8 gives base 125 and bars of 62.5 to 100; silence
      // gives 5 to 7.5.
      QVERIFY2(h >= std::clamp(base * 0.5, 5.0, 100.0) && h <= std::clamp(base * 1.5, 5.0, 100.0),
               qPrintable(QString::number(h)));
    }
    // The off-air row uses 0.9 to show that a high level alone does not count as loud.
    QCOMPARE(v->isLoud(), onAir && level > 0.7);
    QTRY_VERIFY(!v->isAnimating());
  }

  void barActionsFrom650Wide_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shown");
    // The two rows sit on either side of the limit, with 650 itself already showing the actions.
    QTest::newRow("649") << 649 << false;
    QTest::newRow("650") << 650 << true;
  }
  void barActionsFrom650Wide() {
    QFETCH(int, width);
    QFETCH(bool, shown);
    open({width, 800});
    QCOMPARE(screen->areBarActionsShown(), shown);
    if (!shown) return;
    QTest::mouseClick(named<ControlButton>(screen.get(), "Queue"), Qt::LeftButton);
    QVERIFY(p.f.tablet->isPlaylistOpen());
    QTest::mouseClick(named<ControlButton>(screen.get(), "Remote control"), Qt::LeftButton);
    QVERIFY(qobject_cast<RemoteControlDialog*>(Overlay::instance().topDialog()));
    // The overlay is a shared instance that outlives the page, so an open dialog would carry over
    // into the next test.
    Overlay::instance().closeAllDialogs();
  }

  void homeLeavesForTheHomePage() {
    open();
    QTest::mouseClick(named<ControlButton>(screen.get(), "Home"), Qt::LeftButton);
    QCOMPARE(p.f.tablet->selectedMenuIndex(), toIndex(PageId::Home));
  }

  void everyControlNamedAndReachedByTab() {
    open();
    const QList<QWidget*> controls = shownControls(screen.get());
    // The count relies on the default width of 1280; below 650 the bar's actions are hidden.
    QCOMPARE(controls.size(), 6);  // home, remote, queue, gain down and up, the microphone
    const QList<QWidget*> reached = tabWalk(named(screen.get(), "Home"));
    for (QWidget* c : controls) {
      QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());
      QVERIFY2(reached.contains(c), qPrintable(c->accessibleName()));
    }
    // Space on the focused microphone button goes on air.
    screen->micButton()->setFocus();
    QTest::keyClick(screen->micButton(), Qt::Key_Space);
    QTRY_VERIFY(link()->isMicOn());
  }

  void screenshots() {
    open({1280, 800});
    QVERIFY(saveScreenshot(screen.get(), "sing-standby.png"));
    goOnAir();
    QTRY_VERIFY([&] {
      // An eighth of full scale at the starting gain of 0.3 is about -31.5 dBFS, a level near 0.47
      // and so above the 0.4 waited for.
      capture->deliver(sine(256, 32767 / 8.0, phase));  // the fake microphone's tone
      return link()->micAmplitude() > 0.4;
    }());
    // The bars must have come to rest first, or the picture would catch them halfway.
    QTRY_VERIFY(!screen->visualizer()->isAnimating());
    QVERIFY(saveScreenshot(screen.get(), "sing-on-air.png"));
  }
};

QTEST_MAIN(TestSingScreen)
#include "tst_sing_screen.moc"
