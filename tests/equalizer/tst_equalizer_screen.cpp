// The equalizer page against the fake player: what a band drag, a key step and the presets send, the
// hand winning over the player's echo, bands of another count or out of range, the stepper bounds, the
// compact layout below 500 pixels of height with its sliding panel, keyboard reach and screenshots.
#include "page_fixture.h"

#include "features/equalizer/band_column.h"
#include "features/equalizer/band_list.h"
#include "features/equalizer/band_slider.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/equalizer/equalizer_screen.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/step_control.h"

#include <QScrollBar>

#include <memory>

using namespace korvane;
using namespace korvane::testing;

namespace {

// The "seteq" text for 18 bands all 1.1 but the given ones.
QString seteqWith(std::initializer_list<std::pair<int, QString>> bands, const QString& tempo = "12.0",
                  const QString& key = "12.0") {
  QStringList values(18, QStringLiteral("1.1"));
  for (const auto& [index, text] : bands) values[index] = text;
  return QStringLiteral("{\"seteq\":[[%1],%2,%3]}").arg(values.join(','), tempo, key);
}

QStringList seteqFrames(const QStringList& frames) {
  QStringList out;
  for (const QString& t : frames)
    if (t.startsWith(QLatin1String("{\"seteq\""))) out << t;
  return out;
}

QPoint atLevel(const BandSlider* slider, int level) {
  return {slider->width() / 2, slider->thumbCentreY(level)};
}

}  // namespace

class TestEqualizerScreen : public QObject {
  Q_OBJECT
  PageFixture p;
  std::unique_ptr<EqualizerScreen> screen;

  EqualizerController* eq() { return Registry::instance().find<EqualizerController>(); }
  void open(QSize size = {1280, 720}) {
    screen = std::make_unique<EqualizerScreen>(p.f.link(), eq(), p.f.storage, p.f.tablet);
    QVERIFY(showActive(screen.get(), size));
  }
  BandColumn* column(int i) { return screen->bandList()->columns().at(i); }
  StepControl* stepper(const QString& caption) {
    QWidget* holder =
        screen->isCompact() ? static_cast<QWidget*>(screen->slidingPanel()) : screen->fixedStrip();
    for (StepControl* s : holder->findChildren<StepControl*>())
      if (s->plusButton()->accessibleName() == caption + " up") return s;
    return nullptr;
  }

 private slots:
  void init() { QVERIFY(p.setUp()); }
  void cleanup() {
    screen.reset();
    p.tearDown();
  }

  void beforeThePlayerSpeaksEveryBandShowsOne() {
    open();
    QCOMPARE(screen->bandList()->columns().size(), 18);
    QCOMPARE(column(0)->label(), QString("65Hz"));
    QCOMPARE(column(17)->label(), QString("20KHz"));
    for (BandColumn* c : screen->bandList()->columns()) QCOMPARE(c->levelText(), QString("1"));
    QCOMPARE(stepper("TEMPO & PITCH")->valueText(), QString("0"));
    QCOMPARE(stepper("KEY CONTROL")->valueText(), QString("0"));
  }

  void firstReleaseSendsTheBandAsAWholeReal() {
    open();
    BandSlider* slider = column(2)->slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, atLevel(slider, 10));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, atLevel(slider, 10));
    QCOMPARE(seteqFrames(p.flushed()), QStringList{seteqWith({{2, "10.0"}})});
    QCOMPARE(column(2)->levelText(), QString("10"));
  }

  void aDragSendsOnceWhenLetGo() {
    eq()->setBand(5, 10);
    open();
    BandSlider* slider = column(5)->slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, atLevel(slider, 10));
    QStringList shown;
    for (int level = 11; level <= 14; ++level) {
      QTest::mouseMove(slider, atLevel(slider, level));
      shown << column(5)->levelText();
    }
    QCOMPARE(shown, QStringList({"11", "12", "13", "14"}));
    QVERIFY(seteqFrames(p.flushed()).isEmpty());  // nothing while dragging
    QTest::mouseRelease(slider, Qt::LeftButton, {}, atLevel(slider, 14));
    QCOMPARE(seteqFrames(p.flushed()), QStringList{seteqWith({{5, "14.0"}})});
    QCOMPARE(eq()->equalizer().bandValues.at(5), BandValue(14.0));
  }

  void theHandWinsOverThePlayerUntilLetGo() {
    open();
    BandSlider* slider = column(0)->slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, atLevel(slider, 16));
    // The player reports other levels meanwhile (another remote, or its own preset).
    p.f.player->sendText(
        QStringLiteral("{\"geteq\":[[3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,3.0,"
                       "3.0,3.0,3.0],12.0,12.0]}"));
    QTRY_COMPARE(eq()->equalizer().bandValues.at(1), BandValue(3.0));
    QCOMPARE(slider->value(), 16);
    QCOMPARE(column(0)->levelText(), QString("16"));
    QCOMPARE(column(1)->slider()->value(), 3);  // the bands not held follow the player
    QTest::mouseRelease(slider, Qt::LeftButton, {}, atLevel(slider, 16));
    QCOMPARE(eq()->equalizer().bandValues.at(0), BandValue(16.0));
    const QString expected = seteqWith({{0, "16.0"},
                                        {1, "3.0"},
                                        {2, "3.0"},
                                        {3, "3.0"},
                                        {4, "3.0"},
                                        {5, "3.0"},
                                        {6, "3.0"},
                                        {7, "3.0"},
                                        {8, "3.0"},
                                        {9, "3.0"},
                                        {10, "3.0"},
                                        {11, "3.0"},
                                        {12, "3.0"},
                                        {13, "3.0"},
                                        {14, "3.0"},
                                        {15, "3.0"},
                                        {16, "3.0"},
                                        {17, "3.0"}});
    QCOMPARE(seteqFrames(p.flushed()), QStringList{expected});
  }

  void arrowKeysStepAndSendOnRelease() {
    open();
    BandSlider* slider = column(3)->slider();
    slider->setFocus();
    QTest::keyPress(slider, Qt::Key_Up);
    QCOMPARE(column(3)->levelText(), QString("2"));
    // Held down: the key repeats, with releases that are themselves repeats.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(slider, &repeatRelease);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(slider, &repeatPress);
    QCOMPARE(column(3)->levelText(), QString("3"));
    QVERIFY(seteqFrames(p.flushed()).isEmpty());
    QTest::keyRelease(slider, Qt::Key_Up);
    QCOMPARE(seteqFrames(p.flushed()), QStringList{seteqWith({{3, "3.0"}})});
    // At the bottom a step down changes nothing and sends nothing.
    eq()->setBand(3, 0);
    p.f.player->clearRecords();
    QTest::keyClick(slider, Qt::Key_Down);
    QVERIFY(seteqFrames(p.flushed()).isEmpty());
  }

  void theWheelScrollsTheListNotABand() {
    open({900, 720});
    QScrollBar* bar = screen->bandList()->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    BandSlider* slider = column(1)->slider();
    turnWheel(slider, atLevel(slider, 5), QPoint(0, -240));
    QVERIFY(bar->value() > 0);
    QCOMPARE(eq()->equalizer().bandValues.at(1), BandValue(1.1));
    QVERIFY(seteqFrames(p.flushed()).isEmpty());
  }

  void bandsOfAnotherCountOrOutOfRange() {
    open();
    p.f.player->sendText(QStringLiteral(
        "{\"geteq\":[[25.0,-3.0,10,4.5,5.5,-0.5,0,0,0,0,0,0,0,0,0,0,0,0,7.0,8.0],13.0,11.0]}"));
    QTRY_COMPARE(screen->bandList()->columns().size(), 20);
    QCOMPARE(column(0)->slider()->value(), 20);  // pinned to the ends
    QCOMPARE(column(0)->levelText(), QString("25"));
    QCOMPARE(column(1)->slider()->value(), 0);
    QCOMPARE(column(1)->levelText(), QString("-3"));
    QCOMPARE(column(3)->levelText(), QString("5"));  // halves away from zero
    QCOMPARE(column(4)->levelText(), QString("6"));
    QCOMPARE(column(5)->levelText(), QString("-1"));
    QCOMPARE(column(19)->levelText(), QString("8"));
    QCOMPARE(column(19)->label(), QString("Band 20"));
    QCOMPARE(stepper("TEMPO & PITCH")->valueText(), QString("+1"));
    QCOMPARE(stepper("KEY CONTROL")->valueText(), QString("-1"));
    // Back to 18: the extra columns go.
    p.f.player->sendText(QStringLiteral("{\"geteq\":[[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],12.0,12.0]}"));
    QTRY_COMPARE(screen->bandList()->columns().size(), 18);
  }

  void steppersAtTheirBoundsSendNothing_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("atTop");
    QTest::newRow("tempo at +12") << "TEMPO & PITCH" << true;
    QTest::newRow("tempo at -12") << "TEMPO & PITCH" << false;
    QTest::newRow("key at +12") << "KEY CONTROL" << true;
    QTest::newRow("key at -12") << "KEY CONTROL" << false;
  }
  void steppersAtTheirBoundsSendNothing() {
    QFETCH(QString, caption);
    QFETCH(bool, atTop);
    EqualizerModel& m = eq()->equalizer.edit();
    (caption == "KEY CONTROL" ? m.key : m.tempo) = atTop ? 24.0 : 0.0;
    eq()->equalizer.refresh();
    open();
    StepControl* s = stepper(caption);
    QVERIFY(s);
    const QString shown = atTop ? "+12" : "-12";
    QCOMPARE(s->valueText(), shown);
    QTest::mouseClick(atTop ? s->plusButton() : s->minusButton(), Qt::LeftButton);
    QVERIFY(seteqFrames(p.flushed()).isEmpty());
    QCOMPARE(s->valueText(), shown);
    // One step back inside sends the model.
    QTest::mouseClick(atTop ? s->minusButton() : s->plusButton(), Qt::LeftButton);
    QCOMPARE(seteqFrames(p.flushed()).size(), 1);
  }

  void presetsChangeNothingUntilThePlayerAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<double>("firstBand");
    QTest::newRow("karaoke") << "Karaoke"
                             << "{\"seteq\":\"seteqkaraoke\"}" << 14.0;
    QTest::newRow("reset") << "Reset"
                           << "{\"seteq\":\"seteqreset\"}" << 10.0;
  }
  void presetsChangeNothingUntilThePlayerAnswers() {
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(double, firstBand);
    open();
    const EqualizerModel before = eq()->equalizer();
    QTest::mouseClick(named<ControlButton>(screen.get(), button), Qt::LeftButton);
    QCOMPARE(eq()->equalizer(), before);  // nothing local
    QCOMPARE(column(0)->levelText(), QString("1"));
    QTRY_COMPARE(eq()->equalizer().bandValues.at(0), BandValue(firstBand));  // the player's "geteq"
    QTRY_COMPARE(column(0)->slider()->value(), int(firstBand));
    QCOMPARE(p.sent().first(), command);
  }

  void homeLeavesWithoutSending() {
    open();
    QTest::mouseClick(named<ControlButton>(screen.get(), "Home"), Qt::LeftButton);
    QCOMPARE(p.f.tablet->selectedMenuIndex(), toIndex(PageId::Home));
    QVERIFY(p.flushed().isEmpty());
  }

  void compactBelow500High_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("compact");
    QTest::newRow("499") << 499 << true;
    QTest::newRow("500") << 500 << false;
  }
  void compactBelow500High() {
    QFETCH(int, height);
    QFETCH(bool, compact);
    open({1280, height});
    QCOMPARE(screen->isCompact(), compact);
    QCOMPARE(screen->panelButton()->isVisible(), compact);
    QCOMPARE(screen->slidingPanel()->isVisible(), compact);
    QCOMPARE(screen->fixedStrip()->isVisible(), !compact);
  }

  void thePanelSlidesOnTheFlag() {
    open({1280, 460});
    GlassCard* panel = screen->slidingPanel();
    QCOMPARE(panel->height(), EqualizerScreen::kPanelHeight);
    QCOMPARE(panel->pos(), screen->panelRestingPlace(false));
    QVERIFY(panel->y() >= screen->height());  // out of view
    QTest::mouseClick(screen->panelButton(), Qt::LeftButton);
    QVERIFY(eq()->isPanelOpen());
    QTRY_COMPARE(panel->pos(), screen->panelRestingPlace(true));
    QCOMPARE(panel->geometry().bottom() + 1, screen->height() - 10);
    QCOMPARE(screen->panelButton()->accessibleName(), QString("Close tempo and key"));
    // The flag lives on: a new page opens with the panel open.
    screen.reset();
    open({1280, 460});
    QCOMPARE(screen->slidingPanel()->pos(), screen->panelRestingPlace(true));
    QTest::mouseClick(screen->panelButton(), Qt::LeftButton);
    QTRY_COMPARE(screen->slidingPanel()->pos(), screen->panelRestingPlace(false));
  }

  void everyControlNamedAndReachedByTab_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("regular") << 720;
    QTest::newRow("compact, panel open") << 460;
  }
  void everyControlNamedAndReachedByTab() {
    QFETCH(int, height);
    eq()->isPanelOpen.set(true);
    open({1280, height});
    const QList<QWidget*> controls = shownControls(screen.get());
    QVERIFY(controls.size() >= 18 + 3 + 4);
    const QList<QWidget*> reached = tabWalk(named(screen.get(), "Home"));
    for (QWidget* c : controls) {
      QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());
      QVERIFY2(reached.contains(c), qPrintable(c->accessibleName()));
    }
  }

  void screenshots() {
    open({1280, 720});
    column(4)->slider()->setFocus();
    QVERIFY(saveScreenshot(screen.get(), "equalizer-regular.png"));
    screen.reset();
    eq()->isPanelOpen.set(true);
    open({1280, 460});
    QTRY_COMPARE(screen->slidingPanel()->pos(), screen->panelRestingPlace(true));
    QVERIFY(saveScreenshot(screen.get(), "equalizer-compact-panel-open.png"));
  }
};

QTEST_MAIN(TestEqualizerScreen)
#include "tst_equalizer_screen.moc"
