// The settings page leaves nothing behind: a page built and closed again, as the main screen does on
// every visit, frees every widget it made.
#include "settings_fixture.h"

#include "features/setting/settings_screen.h"

#include <QApplication>
#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

class TestSettingsLifetime : public QObject {
  Q_OBJECT
  SettingsFixture f;

 private slots:
  void init() {
    f.setUp();
    QVERIFY(f.connect());
  }
  void cleanup() { f.tearDown(); }

  void closedPageFreesItsWidgets_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("portrait") << QSize(700, 1000);
    QTest::newRow("landscape") << QSize(1280, 720);
  }
  void closedPageFreesItsWidgets() {
    QFETCH(QSize, size);
    const auto widgetCount = [] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return QApplication::allWidgets().size();
    };
    QVERIFY(f.open(size));
    QTRY_VERIFY(f.screen()->isShowingSettings());
    f.host.reset();
    const qsizetype before = widgetCount();
    for (int visit = 0; visit < 3; ++visit) {
      QVERIFY(f.open(size));
      QTRY_VERIFY(f.screen()->isShowingSettings());
      f.host.reset();
    }
    QCOMPARE(widgetCount(), before);
  }
};

QTEST_MAIN(TestSettingsLifetime)
#include "tst_settings_lifetime.moc"
