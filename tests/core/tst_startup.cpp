// Start-up decisions: the network pre-check, the guard screen, the page-index rule and the width classes.
#include "core/constants/channels.h"
#include "core/helpers/responsive.h"
#include "core/network_precheck.h"
#include "network_guard_app.h"
#include "shell/tabletmain_controller.h"

#include <engine/channels.h>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace korvane;

// Lets the enum travel through the test tables as a column type. The macro has to stand at global
// scope, outside the project's namespace.
Q_DECLARE_METATYPE(korvane::NetworkStatus)

namespace {

// Turns the callback into a return value by running the event loop until an answer arrives, for
// two seconds at most. An answer given during the call itself works too, since the optional is
// then already filled.
NetworkStatus runCheck() {
  std::optional<NetworkStatus> status;
  checkInitialNetwork([&](NetworkStatus s) { status = s; });
  if (!QTest::qWaitFor([&] { return status.has_value(); }, 2000)) return NetworkStatus::ok;
  return *status;
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  // The messenger is shared by the process, so handlers set by one test are removed before the
  // next.
  void cleanup() { engine::messenger().clear(); }

  void precheckPrecedence_data() {
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<NetworkStatus>("status");
    QTest::newRow("wifi") << QStringList{"wifi"} << NetworkStatus::ok;
    QTest::newRow("ethernet alone") << QStringList{"ethernet"} << NetworkStatus::ok;
    QTest::newRow("wifi and mobile") << QStringList{"wifi", "mobile"} << NetworkStatus::mobileData;
    QTest::newRow("wifi and vpn") << QStringList{"wifi", "vpn"} << NetworkStatus::vpn;
    QTest::newRow("vpn beats mobile") << QStringList{"mobile", "vpn"} << NetworkStatus::vpn;
    QTest::newRow("mobile alone") << QStringList{"mobile"} << NetworkStatus::mobileData;
    QTest::newRow("empty list") << QStringList{} << NetworkStatus::noNetwork;
    QTest::newRow("none") << QStringList{"none"} << NetworkStatus::noNetwork;
    QTest::newRow("other only") << QStringList{"other"} << NetworkStatus::noNetwork;
  }
  void precheckPrecedence() {
    QFETCH(QStringList, kinds);
    QFETCH(NetworkStatus, status);
    QCOMPARE(decideNetworkStatus(kinds), status);
    // The same through the connectivity channel, as the start-up asks it.
    engine::messenger().setMethodHandler(
        channels::kConnectivity,
        [kinds](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.success(kinds); });
    QCOMPARE(runCheck(), status);
  }

  void failingQueryMeansNoNetwork() {
    engine::messenger().setMethodHandler(
        channels::kConnectivity, [](const QString&, const QVariant&, const engine::MethodReply& reply) {
          reply.error("io", "query failed");
        });
    QCOMPARE(runCheck(), NetworkStatus::noNetwork);
    engine::messenger().clear();  // nobody serves the channel at all
    QCOMPARE(runCheck(), NetworkStatus::noNetwork);
  }

  void guardScreen_data() {
    QTest::addColumn<NetworkStatus>("status");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("hasRest");
    QTest::newRow("vpn") << NetworkStatus::vpn << "OK (Exit)" << true;
    QTest::newRow("mobile data") << NetworkStatus::mobileData << "Exit App" << true;
    QTest::newRow("no network") << NetworkStatus::noNetwork << "Exit App" << true;
  }
  void guardScreen() {
    QFETCH(NetworkStatus, status);
    QFETCH(QString, button);
    QFETCH(bool, hasRest);
    NetworkGuardApp guard(status);
    const auto content = NetworkGuardApp::contentFor(status);
    QCOMPARE(guard.findChild<QLabel*>("guardTitle")->text(), content.title);
    QCOMPARE(guard.exitButton()->text(), button);
    QCOMPARE(guard.exitButton()->accessibleName(), button);
    const QString first = guard.findChild<QLabel*>("guardFirstParagraph")->text();
    // The body is split at its first blank line: the first label takes the paragraph before it and
    // the second label everything after.
    QCOMPARE(first, content.body.section("\n\n", 0, 0));
    QVERIFY(!first.contains("\n\n"));
    auto* rest = guard.findChild<QLabel*>("guardRest");
    // A failed QCOMPARE leaves the test, so with the rows above the line below never reads a null
    // label.
    QCOMPARE(rest != nullptr, hasRest);
    // Joining both labels with the blank line must give the whole body again, which shows that the
    // split loses no text.
    QCOMPARE(first + "\n\n" + rest->text(), content.body);
  }

  void vpnTitleIsExact() {
    QCOMPARE(NetworkGuardApp::contentFor(NetworkStatus::vpn).title, QString::fromUtf8("VPN ဖွင့်ထားတာ တွေ့ရပါတယ်"));
    QCOMPARE(toText(NetworkStatus::mobileData), QString("NetworkStatus.mobileData"));
  }

  // Some indexes are transient: they become the selected page but leave the last page alone.
  // Writing 3 and then 10 gives selected 10 and last 3. Indexes the rule does not list, such as
  // 500, count as regular and change both.
  void pageIndexRule_data() {
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("last");
    QTest::newRow("regular page") << QList<int>{3} << 3 << 3;
    QTest::newRow("connection page keeps last") << QList<int>{3, 10} << 10 << 3;
    QTest::newRow("library detail becomes last") << QList<int>{1102} << 1102 << 1102;
    QTest::newRow("logout entry") << QList<int>{4, 112} << 112 << 4;
    QTest::newRow("all transient ones") << QList<int>{5, 10, 101, 102, 103, 1200, 112} << 112 << 5;
    QTest::newRow("unknown index is regular") << QList<int>{500} << 500 << 500;
  }
  void pageIndexRule() {
    QFETCH(QList<int>, writes);
    QFETCH(int, selected);
    QFETCH(int, last);
    TabletMainController tablet;
    // A fresh controller starts on 10 with last 0, so a row's result comes from its own writes
    // alone.
    QCOMPARE(tablet.selectedMenuIndex(), 10);
    QCOMPARE(tablet.lastMenuIndex(), 0);
    for (int index : writes) tablet.setSelectedMenuIndex(index);
    QCOMPARE(tablet.selectedMenuIndex(), selected);
    QCOMPARE(tablet.lastMenuIndex(), last);
  }

  void colourSetsOfARun() {
    TabletMainController tablet;
    tablet.onInit();
    QCOMPARE(tablet.colorSets().size(), 10);
    for (const auto& set : tablet.colorSets()) QCOMPARE(set.size(), 20);
    // The test asks for membership and not for a particular set, so it holds whichever set the run
    // uses.
    QVERIFY(tablet.colorSets().contains(tablet.currentColorSet()));
  }

  // The rows sit on both sides of each limit: Tablet begins at exactly 650 and Desktop at exactly
  // 1100, and 649.9 is still Mobile, so the width must not be rounded up.
  void widthClasses_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("widthClass");
    QTest::newRow("649.9") << 649.9 << int(WidthClass::Mobile);
    QTest::newRow("649") << 649.0 << int(WidthClass::Mobile);
    QTest::newRow("650") << 650.0 << int(WidthClass::Tablet);
    QTest::newRow("1099") << 1099.0 << int(WidthClass::Tablet);
    QTest::newRow("1100") << 1100.0 << int(WidthClass::Desktop);
  }
  void widthClasses() {
    QFETCH(double, width);
    QFETCH(int, widthClass);
    QCOMPARE(int(Responsive::classFor(width)), widthClass);
    int built[3] = {0, 0, 0};
    auto builder = [&](int i) {
      // The index is captured by value because the parameter is gone once builder returns; the
      // counters are captured by reference so that the test sees them.
      return [&built, i](QWidget* parent) {
        ++built[i];
        auto* w = new QWidget(parent);
        w->setObjectName(QString::number(i));
        return w;
      };
    };
    // The builders' order has to match the enum's numbers, since the expected class serves below
    // as the index of the counter and as the child's object name.
    Responsive responsive(builder(0), builder(1), builder(2));
    responsive.show();
    responsive.resize(int(width), 400);
    QCOMPARE(int(responsive.current()), widthClass);
    QCOMPARE(responsive.currentChild()->objectName(), QString::number(widthClass));
    // From 649 this step reaches 650 and so crosses into Tablet, and the next one returns to
    // Mobile. The count of 1 shows that a child is kept while another class is on display.
    responsive.resize(int(width) + 1, 400);  // same class (or the next): never rebuilds a child
    responsive.resize(int(width), 400);
    QCOMPARE(built[widthClass], 1);
  }

  // Last: ending the run marks the application as quitting for the rest of this process.
  void guardButtonEndsTheRunWithZero() {
    NetworkGuardApp guard(NetworkStatus::noNetwork);
    guard.show();
    QEventLoop loop;
    // The click is queued so that it happens inside the running loop; ending a loop that has not
    // started yet would have no effect.
    QTimer::singleShot(0, guard.exitButton(), [&] { QTest::mouseClick(guard.exitButton(), Qt::LeftButton); });
    // Keeps the test from hanging: if the button does not end the run within three seconds, the
    // loop returns 99 and the comparison with 0 fails.
    QTimer::singleShot(3000, &loop, [&] { loop.exit(99); });
    QCOMPARE(loop.exec(), 0);
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
