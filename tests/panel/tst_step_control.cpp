// The tempo and key stepper asks its owner for a step and sends nothing itself: a press inside the range
// asks once, a press at a bound asks for nothing, and neither the model nor the player hears of it.
#include "panel_helpers.h"

#include "features/equalizer/equalizer_controller.h"
#include "shared/widgets/step_control.h"

#include <QSignalSpy>

using namespace korvane;
using namespace korvane::testing;

class TestStepControl : public QObject {
  Q_OBJECT
  PanelFixture p;

 private slots:
  void init() { QVERIFY(p.setUp()); }
  void cleanup() { p.tearDown(); }

  void asksForTheStepAndSendsNothing_data() {
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12 up") << 12.0 << 1 << true << "0";
    QTest::newRow("23 up") << 23.0 << 1 << true << "+11";
    QTest::newRow("24 up: at the top") << 24.0 << 1 << false << "+12";
    QTest::newRow("1 down") << 1.0 << -1 << true << "-11";
    QTest::newRow("0 down: at the bottom") << 0.0 << -1 << false << "-12";
    QTest::newRow("0 up") << 0.0 << 1 << true << "-12";
  }
  void asksForTheStepAndSendsNothing() {
    QFETCH(double, level);
    QFETCH(int, direction);
    QFETCH(bool, asks);
    QFETCH(QString, shown);
    auto* eq = Registry::instance().find<EqualizerController>();
    QVERIFY(eq);
    const EqualizerModel before = eq->equalizer();
    StepControl stepper(QStringLiteral("TEMPO"), Qt::cyan, 160);
    stepper.setLevel(level);
    stepper.show();
    QSignalSpy asked(&stepper, &StepControl::stepRequested);
    QTest::mouseClick(direction > 0 ? stepper.plusButton() : stepper.minusButton(), Qt::LeftButton);
    QTest::keyClick(direction > 0 ? stepper.plusButton() : stepper.minusButton(), Qt::Key_Space);
    QCOMPARE(asked.size(), asks ? 2 : 0);
    for (const QList<QVariant>& args : asked) QCOMPARE(args.at(0).toInt(), direction);
    // The stepper shows what its owner gives it, and changes nothing on its own.
    QCOMPARE(stepper.valueText(), shown);
    QCOMPARE(eq->equalizer(), before);
    // Frames arrive in order: once the marker is in, nothing went out before it.
    p.f.link()->sendCommandToPlayer(QStringLiteral("marker"));
    QVERIFY(p.waitForFrame(QStringLiteral("marker")));
    QCOMPARE(p.frames(), QStringList{QStringLiteral("marker")});
  }
};

QTEST_MAIN(TestStepControl)
#include "tst_step_control.moc"
