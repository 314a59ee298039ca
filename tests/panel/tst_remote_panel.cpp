// The remote-control panel against the fake player: the frame of every control, the texts after the
// player's position, duration, volume and state messages, the track chips from "audiotracks", the key
// stepper, the home and random controls, and a screenshot while the player is playing.
#include "panel_helpers.h"

#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "core/protocol/bounds.h"
#include "core/routes/app_pages.h"
#include "core/routes/navigator.h"
#include "data/server_data_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "shared/widgets/confirm_poweroff.h"
#include "shared/widgets/progress_ring.h"
#include "shared/widgets/step_control.h"
#include "shell/tabletmain_controller.h"

#include <QLabel>
#include <QPushButton>

#include <QPointer>
#include <cmath>
#include <limits>

using namespace korvane;
using namespace korvane::testing;

// Drives the remote-control dialog from both ends: clicks go in at its controls and come out as
// frames the fixture's player records, while messages pushed by that player must turn up in the
// labels, rings and chips. Qt Test runs init and cleanup around each data row, so each row starts
// with a new fixture. A test sets up the models or the player first where the panel should find
// them on opening, then calls open(), and looks widgets up by object name or by the name on the
// button.
class TestRemotePanel : public QObject {
  Q_OBJECT
  PanelFixture p;
  // A guarded pointer, because closing may delete the dialog: it then turns null by itself, so
  // cleanup can still delete it and a test can ask whether the panel is gone.
  QPointer<RemoteControlDialog> panel;

  // Opens the panel by the overlay's own route and takes the top dialog back from it. The cast
  // gives null if some other kind of dialog is on top, which the check then reports.
  void open() {
    RemoteControlDialog::showPanel();
    panel = qobject_cast<RemoteControlDialog*>(Overlay::instance().topDialog());
    QVERIFY(panel);
  }
  // A missing label yields a marker text instead of a null dereference, so the comparison fails
  // with the wanted object name in its output.
  QString text(const char* name) const {
    auto* label = panel->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
  }
  // The dial is a button whose own text is the volume, a percentage or MUTE, so it is read from
  // the button and not from a label.
  QString volumeText() const { return panel->findChild<ControlButton*>("volumeDial")->text(); }
  double ring(const char* name) const { return panel->findChild<ProgressRing*>(name)->value(); }

 private slots:
  void init() { QVERIFY(p.setUp()); }
  // The panel goes before the fixture it was opened on. Deleting a null pointer does nothing, so
  // this also suits tests whose panel has already deleted itself or was not opened.
  void cleanup() {
    delete panel;
    p.tearDown();
  }

  // The first column is the name the button is looked up by, the second the exact text the player
  // must receive, quotes and spaces included.
  void controlSendsItsFrame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("frame");
    QTest::newRow("play/pause") << "Play"
                                << "{'send':{'cmd':'play'}}";
    QTest::newRow("volume down") << "Volume down"
                                 << "{'send':{'cmd':'vol_minus'}}";
    // The dial is looked up by the text it shows, which is 0% as long as no volume message has
    // come in.
    QTest::newRow("volume dial") << "0%"
                                 << "{'send':{'cmd':'mute'}}";
    QTest::newRow("volume up") << "Volume up"
                               << "{'send':{'cmd':'vol_plus'}}";
    QTest::newRow("previous") << "Previous"
                              << "{'send':{'cmd':'prev'}}";
    QTest::newRow("rewind") << "Rewind"
                            << "{'send':{'cmd':'fb'}}";
    QTest::newRow("stop") << "Stop"
                          << "{'send':{'cmd':'stop'}}";
    QTest::newRow("fast forward") << "Fast forward"
                                  << "{'send':{'cmd':'ff'}}";
    QTest::newRow("next") << "Next"
                          << "{'send':{'cmd':'nxt'}}";
    QTest::newRow("tv qr") << "TV QR"
                           << "{'send':{'cmd':'toggleqr'}}";
    QTest::newRow("ratio") << "RATIO"
                           << "{'send':{'cmd':'vratio'}}";
    QTest::newRow("osd") << "OSD"
                         << "{'send':{'cmd':'v_ctrlbar'}}";
    QTest::newRow("left") << "L"
                          << "{'send':{'cmd':'achl'}}";
    QTest::newRow("stereo") << "STEREO"
                            << "{'send':{'cmd':'achs'}}";
    QTest::newRow("right") << "R"
                           << "{'send':{'cmd':'achr'}}";
    QTest::newRow("random") << "RANDOM"
                            << "{'send':{'cmd':'togglerandommode'}}";
    QTest::newRow("sing") << "Sing"
                          << "{'send':{'cmd':'sing'}}";
    // No track message is pushed in this test, so the row also relies on the panel offering a
    // first track from the start. Unlike the other commands here, this one carries the track
    // number in a second field, as a string.
    QTest::newRow("track 1") << "Track 1"
                             << "{'send':{'cmd':'atrack', 'opt':'1'}}";
  }
  void controlSendsItsFrame() {
    QFETCH(QString, name);
    QFETCH(QString, frame);
    open();
    ControlButton* button = buttonNamed(panel, name);
    QVERIFY2(button, qPrintable(name));
    // The policy is a set of bits, so the test is for the Tab bit alone: a button that takes focus
    // by click as well as by Tab passes too.
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    button->click();
    QVERIFY(p.waitForFrame(frame));
    // Waiting shows that the frame arrived; comparing the whole list shows that the click sent it
    // once and sent nothing beside it.
    QCOMPARE(p.frames(), QStringList{frame});
    QVERIFY(panel->isVisible());
  }

  void powerAsksThenSendsTheStoredKey_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sent");
    QTest::newRow("yes") << "powerOffYes" << true;
    QTest::newRow("no") << "powerOffNo" << false;
  }
  void powerAsksThenSendsTheStoredKey() {
    QFETCH(QString, answer);
    QFETCH(bool, sent);
    // The key holds an apostrophe on purpose, the character that delimits strings in the frame. It
    // must be left out when the command is built: 48'2916 goes out as 482916.
    p.f.storage->settings.edit().adminKey = QStringLiteral("48'2916");
    p.f.storage->settings.refresh();
    open();
    buttonNamed(panel, "POWER")->click();
    QDialog* confirm = Overlay::instance().topDialog();
    // The top dialog must be a new one. Were it still the panel, the click on POWER would have
    // asked nothing.
    QVERIFY(confirm && confirm != panel);
    QVERIFY(panel && panel->isVisible());  // the panel stays open under the confirmation
    QVERIFY(p.frames().isEmpty());         // asking sends nothing
    QTest::mouseClick(confirm->findChild<QPushButton*>(answer), Qt::LeftButton);
    // Frames arrive in order: once the marker is in, what went before it is there too.
    p.f.link()->sendCommandToPlayer(QStringLiteral("marker"));
    QVERIFY(p.waitForFrame(QStringLiteral("marker")));
    // After a yes the power-off frame stands before the marker; after a no the marker stands
    // alone, which proves that nothing was sent without waiting for a timeout.
    const QStringList expected =
        sent ? QStringList{"{'poweroff':'482916'}", "marker"} : QStringList{"marker"};
    QCOMPARE(p.frames(), expected);
  }

  void textsFollowThePlayer_data() {
    QTest::addColumn<QString>("messages");  // one state frame per line
    QTest::addColumn<QString>("time");
    QTest::addColumn<double>("fill");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<double>("volumeFill");
    QTest::newRow("before any message") << ""
                                        << "00:00 / 00:00" << 0.0 << "0%" << 0.0;
    // 65 seconds are 1 minute 5, 200 seconds are 3 minutes 20, and the ring shows 65 / 200 =
    // 0.325.
    QTest::newRow("minutes") << R"({"durationchanged":200}
{"positionchanged":65})"
                             << "01:05 / 03:20" << 0.325 << "0%" << 0.0;
    // 3725.9 seconds read 1 hour, 2 minutes, 5 seconds: the text cuts the fraction and does not
    // round up to 06. The ring keeps it, at 3725.9 / 4000, about 0.931. Both times gain an hours
    // field here.
    QTest::newRow("hours, fraction dropped") << R"({"durationchanged":4000}
{"positionchanged":3725.9})"
                                             << "01:02:05 / 01:06:40" << 3725.9 / 4000 << "0%" << 0.0;
    // (a new duration starts the item again; a position beyond the duration raises the duration)
    QTest::newRow("zero duration leaves the ring empty") << R"({"durationchanged":200}
{"positionchanged":65}
{"durationchanged":0})"
                                                         << "00:00 / 00:00" << 0.0 << "0%" << 0.0;
    // The duration comes under the key "duration" here, not "durationchanged" as in the rows
    // above, so both spellings are covered.
    QTest::newRow("position at the end fills it") << R"({"duration":90}
{"positionchanged":90})"
                                                  << "01:30 / 01:30" << 1.0 << "0%" << 0.0;
    QTest::newRow("volume 35") << R"({"cuvol":35})"
                               << "00:00 / 00:00" << 0.0 << "35%" << 0.35;
    // Text and ring part ways above 100: the text gives the player's number as it is, while the
    // ring stops at full.
    QTest::newRow("volume 120 fills the dial") << R"({"cuvol":120})"
                                               << "00:00 / 00:00" << 0.0 << "120%" << 1.0;
    // Muting replaces only the text. The ring stays at 0.4, so the level that will return remains
    // visible.
    QTest::newRow("muted") << R"({"cuvol":40,"cumute":true})"
                           << "00:00 / 00:00" << 0.0 << "MUTE" << 0.4;
  }
  void textsFollowThePlayer() {
    QFETCH(QString, messages);
    QFETCH(QString, time);
    QFETCH(double, fill);
    QFETCH(QString, volume);
    QFETCH(double, volumeFill);
    open();
    // Each line goes out as a message of its own, in order. Skipping empty parts makes the empty
    // row push nothing, instead of one empty message.
    for (const QString& message : messages.split('\n', Qt::SkipEmptyParts)) p.push(message);
    QTRY_COMPARE(text("timeText"), time);
    QTRY_COMPARE(volumeText(), volume);
    // Rings are compared in whole thousandths, so 0.325 becomes 325 and the last bits of a
    // floating-point division don't matter.
    QCOMPARE(qRound(ring("panelProgressRing") * 1000), qRound(fill * 1000));
    QCOMPARE(qRound(ring("volumeRing") * 1000), qRound(volumeFill * 1000));
  }

  void progressRingTreatsNonFiniteAsZero_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("shown");
    QTest::newRow("NaN") << std::nan("") << 0.0;
    QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 0.0;
    QTest::newRow("above 1") << 1.7 << 1.0;
    QTest::newRow("below 0") << -0.2 << 0.0;
    QTest::newRow("inside") << 0.25 << 0.25;
  }
  void progressRingTreatsNonFiniteAsZero() {
    QFETCH(double, value);
    QFETCH(double, shown);
    ProgressRing ring(30, 3.5, Qt::cyan);
    // Starting from 0.5 tells a value that was set to zero from one that was merely ignored: a
    // ring that skipped NaN would still read 0.5 and fail.
    ring.setValue(0.5);
    ring.setValue(value);
    QCOMPARE(ring.value(), shown);
  }

  void displayFollowsThePlayer_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("shown");  // repeat, ratio, track, channel
    QTest::addColumn<QString>("litChannel");
    // Before any message the channel reads S, yet no chip is lit. The stereo row shows the same
    // four texts but lights STEREO, because there the player has named the channel itself.
    QTest::newRow("start values") << "" << QStringList{"NONE", "EXTRACT", "TRACK 1", "S"} << "";
    // The repeat mode arrives as "All" and is shown in capitals, and a true cuoriratio turns
    // EXTRACT into ORIGINAL.
    QTest::newRow("player's values")
        << R"({"curepeat":"All","cuoriratio":true,"cuat":2,"cuch":"L","audiotracks":2})"
        << QStringList{"ALL", "ORIGINAL", "TRACK 2", "L"} << "L";
    QTest::newRow("stereo") << R"({"cuch":"S"})" << QStringList{"NONE", "EXTRACT", "TRACK 1", "S"}
                            << "STEREO";
  }
  void displayFollowsThePlayer() {
    QFETCH(QString, message);
    QFETCH(QStringList, shown);
    QFETCH(QString, litChannel);
    open();
    if (!message.isEmpty()) p.push(message);
    QTRY_COMPARE(
        (QStringList{text("repeatValue"), text("ratioValue"), text("trackValue"), text("channelValue")}),
        shown);
    // All three chips are checked, not just the expected one, so a chip left lit beside the right
    // one fails. With an empty expected name none may be lit.
    for (const QString chip : {"L", "STEREO", "R"}) {
      QCOMPARE(buttonNamed(panel, chip)->isLit(), chip == litChannel);
    }
    // None of these messages concerns the tempo, so its stepper must still stand at the middle.
    QCOMPARE(panel->findChild<StepControl*>("tempoStepper")->valueText(), QStringLiteral("0"));
  }

  void trackChipsFromAudioTracks_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("three, second lit") << 3 << 2;
    // Track 5 of 2 has no chip. The panel must light nothing, and not fall back to the first or
    // last chip.
    QTest::newRow("current outside lights none") << 2 << 5;
    QTest::newRow("more than a disc holds") << 100 << 40;
    // A count this large must be cut to the protocol's bound before chips are made; one widget per
    // announced track would exhaust memory.
    QTest::newRow("the largest integer") << 2147483647 << 2;
  }
  void trackChipsFromAudioTracks() {
    QFETCH(int, count);
    QFETCH(int, current);
    open();
    p.push(QString(R"({"audiotracks":%1,"cuat":%2})").arg(count).arg(current));
    QStringList chips;
    QStringList lit;
    for (ControlButton* b : panel->findChildren<ControlButton*>()) {
      // The panel's other buttons are of the same class, so the object name prefix picks out the
      // track chips.
      if (!b->objectName().startsWith("trackChip")) continue;
      chips << b->text();
      if (b->isLit()) lit << b->text();
    }
    QStringList expected;
    // The expected number follows the shared protocol constant, so a change of the bound needs no
    // change here. A count of 0 leaves the list empty, and a current track of 1 then lights
    // nothing.
    const int shown = std::min(count, protocol::kMaxAudioTracks);
    for (int k = 1; k <= shown; ++k) expected << QString("Track %1").arg(k);
    QCOMPARE(chips, expected);
    QCOMPARE(lit, current <= shown ? QStringList{QString("Track %1").arg(current)} : QStringList{});
    // One row is enough to show that a chip made from the message sends its own number, 3, and not
    // that of the current track, 2.
    if (count == 3) {
      buttonNamed(panel, "Track 3")->click();
      QVERIFY(p.waitForFrame("{'send':{'cmd':'atrack', 'opt':'3'}}"));
    }
  }

  // Two questions are asked of the same entry: whether "ar" is present decides the sing button,
  // and whether it is true decides the random button. A map without it hides both.
  void featureMapDecidesSingAndRandom_data() {
    QTest::addColumn<QString>("gas");
    QTest::addColumn<bool>("sing");
    QTest::addColumn<bool>("random");
    QTest::newRow("granted") << R"({"gas":{"ar":true}})" << true << true;
    QTest::newRow("false: sing only") << R"({"gas":{"ar":false}})" << true << false;
    QTest::newRow("missing: neither") << R"({"gas":{"va":true}})" << false << false;
  }
  void featureMapDecidesSingAndRandom() {
    QFETCH(QString, gas);
    QFETCH(bool, sing);
    QFETCH(bool, random);
    open();
    p.push(gas);
    // Visibility is asked relative to the panel, so the answer depends on the button and the
    // parents between it and the panel, not on whether the window is on screen.
    QTRY_COMPARE(buttonNamed(panel, "Sing")->isVisibleTo(panel), sing);
    QTRY_COMPARE(buttonNamed(panel, "RANDOM")->isVisibleTo(panel), random);
  }

  // The player names its repeat and channel modes: markup in them is shown as it is, and a long name is
  // cut with an ellipsis inside the panel, so the values and buttons beside it stay in the panel.
  void playerTextsStayPlainInsideThePanel() {
    const std::string name = "<b>bold</b><img src='file:///etc/hostname'>" + std::string(400, 'W');
    // Pushed before the panel opens, so the panel must read values that are already there and
    // can't rely on hearing a change. Granting "ar" brings the random button into view for the
    // position check below.
    p.push(QString::fromStdString(Json{{"gas", {{"ar", true}}}, {"curepeat", name}, {"cuch", name}}.dump()));
    open();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    for (const char* value : {"repeatValue", "channelValue"}) {
      auto* label = panel->findChild<QLabel*>(value);
      QCOMPARE(label->textFormat(), Qt::PlainText);
      // Where the text is cut depends on the label's laid-out width, hence the retry. The start
      // must still show the tags as letters, in capitals like any other mode name.
      QTRY_VERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
      QVERIFY(label->text().startsWith("<B>BOLD</B><IMG"));
    }
    const QList<QWidget*> beside{panel->findChild<QLabel*>("repeatValue"),
                                 panel->findChild<QLabel*>("ratioValue"),
                                 panel->findChild<QLabel*>("channelValue"), buttonNamed(panel, "RANDOM"),
                                 buttonNamed(panel, "LOGOUT")};
    for (QWidget* w : beside) {
      const QRect area(w->mapTo(panel, QPoint(0, 0)), w->size());
      // QRect::right() is left + width - 1, so the strict comparison is exact: in a panel 400
      // wide, a widget at 300 with width 100 ends at 399 and just fits.
      QVERIFY2(area.left() >= 0 && area.right() < panel->width(),
               qPrintable(QStringLiteral("%1 at %2..%3 of %4")
                              .arg(w->objectName())
                              .arg(area.left())
                              .arg(area.right())
                              .arg(panel->width())));
    }
    QVERIFY(saveScreenshot(panel, "remote_panel_long_names.png"));
  }

  void randomSwitchFlipsAtOnce() {
    open();
    auto* data = Registry::instance().find<ServerDataController>();
    // The starting mode is read, not assumed, so the test holds whichever way the switch stands.
    const bool before = data->playlist().randomMode;
    QCOMPARE(text("randomValue"), before ? "RANDOM MODE ON" : "RANDOM MODE OFF");
    buttonNamed(panel, "RANDOM")->click();
    // Compared straight after the click, without a retry: the model must flip locally and not wait
    // for the player's answer. The frame is awaited only afterwards.
    QCOMPARE(data->playlist().randomMode, !before);
    QCOMPARE(text("randomValue"), !before ? "RANDOM MODE ON" : "RANDOM MODE OFF");
    QVERIFY(p.waitForFrame("{'send':{'cmd':'togglerandommode'}}"));
  }

  void keyStepperSendsTheModel() {
    auto* eq = Registry::instance().find<EqualizerController>();
    // Level 12 is shown as 0, so 23 reads +11. One step up reaches 24, shown as +12, the top of
    // the range.
    eq->equalizer.edit().key = 23.0;
    eq->equalizer.refresh();
    open();
    auto* key = panel->findChild<StepControl*>("keyStepper");
    QCOMPARE(key->valueText(), QStringLiteral("+11"));
    key->plusButton()->click();
    // A step sends the whole equalizer, not just the key: the list of bands, then the tempo, still
    // at 12.0, then the new key, 24.0.
    const QString expected =
        R"({"seteq":[[1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1,1.1],12.0,24.0]})";
    QVERIFY(p.waitForFrame(expected));
    key->plusButton()->click();
    // The second press is at the top and must send nothing. Absence can't be waited for, so a
    // frame sent by mistake gets 200 ms to arrive before the list is compared.
    QTest::qWait(200);
    QCOMPARE(p.frames(), QStringList{expected});
    QCOMPARE(key->valueText(), QStringLiteral("+12"));
    QCOMPARE(eq->equalizer().key, 24.0);
  }

  void everyControlIsNamedAndInTheTabChain() {
    p.push(R"({"audiotracks":2})");
    open();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QList<QWidget*> chain;
    // The focus chain is a ring through all widgets of the window, so the walk ends when it is
    // back at the panel. It also passes widgets that Tab skips, which the condition inside leaves
    // out.
    for (QWidget* w = panel->nextInFocusChain(); w != panel; w = w->nextInFocusChain()) {
      if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(panel) && w->isEnabled()) chain << w;
    }
    int buttons = 0;
    for (ControlButton* b : panel->findChildren<ControlButton*>()) {
      if (!b->isVisibleTo(panel)) continue;
      ++buttons;
      QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
      QVERIFY2(chain.contains(b), qPrintable(b->accessibleName()));
    }
    // Adding or removing a visible control changes this number. It guards the loop above, which
    // would pass just as well over too few buttons.
    QCOMPARE(buttons, 26);  // incl. the random switch, two track chips and four stepper buttons
    // The track chips are reached after the sing button and before the steppers, as they are laid out.
    const int sing = chain.indexOf(buttonNamed(panel, "Sing"));
    const int chip = chain.indexOf(buttonNamed(panel, "Track 2"));
    const int tempo = chain.indexOf(buttonNamed(panel, "TEMPO & PITCH down"));
    QVERIFY2(sing < chip && chip < tempo, qPrintable(QString("%1 %2 %3").arg(sing).arg(chip).arg(tempo)));
  }

  void homeSelectsPageZeroAndCloses() {
    // Starts on another page, so that ending on page 0 can only come from the button.
    p.f.tablet->setSelectedMenuIndex(1);
    open();
    buttonNamed(panel, "HOME")->click();
    QCOMPARE(p.f.tablet->selectedMenuIndex(), 0);
    QTRY_VERIFY(!Overlay::instance().isDialogOpen());
  }

  // A press outside the panel or the power-off confirmation closes it, as a real press does: through the
  // window under the pointer. A press inside leaves it open; the confirmation sends nothing either way.
  void pressOutsideCloses_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("closes");
    QTest::newRow("panel, outside") << "panel" << false << true;
    QTest::newRow("panel, inside") << "panel" << true << false;
    QTest::newRow("power-off, outside") << "power-off" << false << true;
    QTest::newRow("power-off, inside") << "power-off" << true << false;
  }
  void pressOutsideCloses() {
    QFETCH(QString, dialog);
    QFETCH(bool, inside);
    QFETCH(bool, closes);
    QWidget window;
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The overlay gets a real window of known size as its host, large enough to leave a strip
    // beside the dialog to press on.
    Overlay::instance().setHost(&window);
    if (dialog == "panel") {
      RemoteControlDialog::showPanel();
    } else {
      confirmPoerOff(&window, [this] {
        p.f.link()->sendCommandToPlayer(cmd::powerOff(p.f.storage->settings().adminKey));
      });
    }
    QPointer<QDialog> shown = Overlay::instance().topDialog();
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Both areas are taken in global coordinates, because the dialog and the host are separate
    // windows and a point has to be compared across them.
    const QRect area(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    // A point of the window outside the dialog, or the dialog's own top-left corner area (no control).
    const QPoint global = inside ? area.topLeft() + QPoint(12, 6) : window.mapToGlobal(QPoint(8, 8));
    // Guards the set-up: if the dialog grew or moved over the chosen point, an outside row would
    // silently test a press inside.
    QVERIFY(area.contains(global) == inside);
    QWindow* under = inside ? shown->windowHandle() : window.windowHandle();
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
    if (closes) {
      // A dialog that deletes itself on closing leaves the pointer null, one that is only hidden
      // leaves it set; either counts as closed.
      QTRY_VERIFY(!shown || !shown->isVisible());
      QVERIFY(!Overlay::instance().isDialogOpen());
    } else {
      QVERIFY(shown && shown->isVisible());
    }
    // Frames arrive in order: once a later one is in, nothing else was sent before it.
    const QString mark = QStringLiteral("{'send':{'cmd':'mark'}}");
    p.f.link()->sendCommandToPlayer(mark);
    QVERIFY(p.waitForFrame(mark));
    QCOMPARE(p.frames(), QStringList{mark});
    Overlay::instance().closeAllDialogs();
    // The host is a local of this test, so the overlay must let go of it before it is destroyed at
    // the closing brace.
    Overlay::instance().setHost(nullptr);
  }

  // Leaving for the session-end page closes the panel and every other overlay: nothing keeps sending.
  void sessionEndClosesThePanelAndSheets() {
    Navigator navigator(AppPages::pages());
    navigator.resize(1000, 800);
    Overlay::instance().setHost(&navigator);
    navigator.replace(AppPages::kMain);
    open();
    auto* confirmation = buttonNamed(panel, "POWER");
    QVERIFY(confirmation);
    confirmation->click();
    QPointer<QDialog> powerOff = Overlay::instance().topDialog();
    QVERIFY(powerOff && powerOff != panel);
    QPointer<QWidget> sheet = new QWidget;
    // The third layer: panel, power-off confirmation and sheet are now open together, so closing
    // only the topmost one would not be enough.
    Overlay::instance().openBottomSheet(sheet);
    QVERIFY(Overlay::instance().isBottomSheetOpen());
    p.f.storage->settings.edit().isAdminUser = false;  // the admin key check made this remote an admin
    p.push(R"({"sessioninfo":{"onoff":true,"sessionofftime":0,"showhide":true,"sessionend":true}})");
    // The change of route is awaited first, since the closing is a consequence of it. Each layer
    // is then checked for itself, and the overlay's own flags must agree with the widgets.
    QTRY_COMPARE(navigator.currentRoute(), AppPages::kEndSession);
    QTRY_VERIFY(!panel || !panel->isVisible());
    QTRY_VERIFY(!powerOff || !powerOff->isVisible());
    QVERIFY(!Overlay::instance().isDialogOpen());
    QVERIFY(!Overlay::instance().isBottomSheetOpen());
    QTRY_VERIFY(!sheet || !sheet->isVisible());
    Overlay::instance().setHost(nullptr);
  }

  void screenshotWhilePlaying() {
    p.f.link()->sendData(QStringLiteral("{'addtoandplay':'1003_x'}"));
    auto* data = Registry::instance().find<ServerDataController>();
    QTRY_COMPARE(data->playState(), PlayState::Play);
    p.push(R"({"cuvol":65,"curepeat":"All","audiotracks":2,"cuat":1,"cuch":"S"})");
    auto* eq = Registry::instance().find<EqualizerController>();
    eq->equalizer.edit().tempo = 14.0;
    eq->equalizer.edit().key = 10.0;
    eq->equalizer.refresh();
    // Waits until the player's own position reports are coming in, then sets 96 seconds, so the
    // picture shows a ring that is visibly under way.
    QTRY_VERIFY(data->position() > 1.0);
    p.push(R"({"positionchanged":96})");
    p.push(R"({"gas":{"ar":true}})");
    // Made directly and not through the overlay, so no host limits its size. Nothing else owns it,
    // and cleanup deletes it through the member.
    panel = new RemoteControlDialog;
    panel->setMaximumHeight(QWIDGETSIZE_MAX);  // the whole body, unscrolled, for the picture
    panel->resize(panel->width(), panel->findChild<QWidget*>("remotePanelBody")->sizeHint().height() + 64);
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    // The picture shows the playing state the messages above set up.
    QTRY_VERIFY(ring("panelProgressRing") > 0.0);
    QTRY_COMPARE(volumeText(), QStringLiteral("65%"));
    QTRY_COMPARE(text("repeatValue"), QStringLiteral("ALL"));
    QTRY_VERIFY(buttonNamed(panel, "Track 2"));
    // Tempo 14 lies two steps above the middle level of 12.
    QCOMPARE(panel->findChild<StepControl*>("tempoStepper")->valueText(), QStringLiteral("+2"));
    // The same button is called Play in the frame test above. While playing, both its name and its
    // glyph change to pause.
    QCOMPARE(buttonNamed(panel, "Pause")->glyph(), icons::kPause);
    QVERIFY(!buttonNamed(panel, "Sing")->picture().isNull());
    QVERIFY(saveScreenshot(panel, "remote_panel.png"));
  }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestRemotePanel)
#include "tst_remote_panel.moc"
