/*
 * Checks through the plugin's method channel which arguments count as links that may be opened,
 * and how a refusal comes back. Each test builds a plugin on the shared messenger with a lambda as
 * its opener, sends calls with callMethod and reads the value or error code of the answer. The
 * messenger outlives the plugin of a single row, so it is cleared after each one.
 */
#include <QTest>

#include "channel_call.h"
#include "url_opener_plugin.h"

class TestUrlOpenerPlugin : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { engine::messenger().clear(); }

  void launch_data() {
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<bool>("launchable");
    QTest::newRow("https") << QVariant("https://example.com/watch?v=abc") << true;
    QTest::newRow("http with port") << QVariant("http://127.0.0.1:5000/video_page?password=x") << true;
    QTest::newRow("upper-case scheme") << QVariant("HTTPS://EXAMPLE.COM/") << true;
    QTest::newRow("in a map") << QVariant(QVariantMap{{"url", "https://example.com/"}}) << true;
    QTest::newRow("file") << QVariant("file:///etc/passwd") << false;
    QTest::newRow("javascript") << QVariant("javascript:alert(1)") << false;
    QTest::newRow("ftp") << QVariant("ftp://example.com/") << false;
    QTest::newRow("custom scheme") << QVariant("x-app://open") << false;
    // The scheme alone is not enough: this text has an accepted scheme but names no host.
    QTest::newRow("no host") << QVariant("http://") << false;
    QTest::newRow("relative") << QVariant("example.com/path") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("not a text") << QVariant(42) << false;
    QTest::newRow("nothing") << QVariant() << false;
  }
  void launch() {
    QFETCH(QVariant, argument);
    QFETCH(bool, launchable);
    QList<QUrl> opened;
    // The opener only records the link; returning true reports that it was opened.
    UrlOpenerPlugin plugin(engine::messenger(), [&opened](const QUrl& url) {
      opened.append(url);
      return true;
    });

    // canLaunch answers a bad argument with a plain false, while launch answers the same argument
    // with an error.
    const auto can = callMethod(UrlOpenerPlugin::kChannel, "canLaunch", argument);
    QVERIFY(can.ok);
    QCOMPARE(can.value.toBool(), launchable);

    const auto result = callMethod(UrlOpenerPlugin::kChannel, "launch", argument);
    QCOMPARE(result.ok, launchable);
    QCOMPARE(opened.size(), launchable ? 1 : 0);
    if (launchable) {
      QCOMPARE(result.value, QVariant(true));
      QVERIFY(opened.at(0).scheme().startsWith("http"));
    } else {
      QCOMPARE(result.errorCode, QStringLiteral("invalid_url"));
    }
  }

  void systemRefusal() {
    // A valid link that the opener turns down gives launch_failed, not invalid_url.
    UrlOpenerPlugin plugin(engine::messenger(), [](const QUrl&) { return false; });
    const auto result = callMethod(UrlOpenerPlugin::kChannel, "launch", "https://example.com/");
    QVERIFY(!result.ok);
    QCOMPARE(result.errorCode, QStringLiteral("launch_failed"));
  }
};

QTEST_MAIN(TestUrlOpenerPlugin)
#include "tst_url_opener_plugin.moc"
