#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "channel_call.h"
#include "permissions_plugin.h"

namespace {

const QString kChannel = PermissionsPlugin::kChannel;
using Kind = MediaDevicePresence::Kind;

bool mapsMultimedia() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

}  // namespace

class TestPermissionsPlugin : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { engine::messenger().clear(); }

  // Granted exactly when a device of the kind is there; "request" answers like "status". The device list
  // may answer a moment later.
  void byDevicePresence_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<bool>("microphone");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("late");
    QTest::addColumn<QString>("answer");
    QTest::newRow("microphone there") << "status"
                                      << "microphone" << true << false << false << "granted";
    QTest::newRow("microphone missing") << "status"
                                        << "microphone" << false << true << false << "denied";
    QTest::newRow("camera there") << "status"
                                  << "camera" << false << true << false << "granted";
    QTest::newRow("camera missing") << "status"
                                    << "camera" << true << false << false << "denied";
    QTest::newRow("request microphone") << "request"
                                        << "microphone" << true << true << false << "granted";
    QTest::newRow("request camera, none") << "request"
                                          << "camera" << false << false << false << "denied";
    QTest::newRow("late answer") << "request"
                                 << "microphone" << true << false << true << "granted";
  }
  void byDevicePresence() {
    QFETCH(QString, method);
    QFETCH(QString, permission);
    QFETCH(bool, microphone);
    QFETCH(bool, camera);
    QFETCH(bool, late);
    QFETCH(QString, answer);
    QList<Kind> asked;
    PermissionsPlugin plugin(engine::messenger(), [&](Kind kind, MediaDevicePresence::Done done) {
      asked.append(kind);
      const bool present = kind == Kind::Microphone ? microphone : camera;
      if (late)
        QTimer::singleShot(50, [done, present] { done(present); });
      else
        done(present);
    });
    const auto result = callMethod(kChannel, method, QVariantMap{{"permission", permission}});
    QVERIFY(result.ok);
    QCOMPARE(result.value, QVariant(answer));
    QCOMPARE(asked, QList<Kind>{permission == "camera" ? Kind::Camera : Kind::Microphone});
  }

  void badArguments_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariant>("arguments");
    QTest::addColumn<QString>("code");
    QTest::newRow("other permission")
        << "status" << QVariant(QVariantMap{{"permission", "location"}}) << "bad_arguments";
    QTest::newRow("number") << "request" << QVariant(QVariantMap{{"permission", 1}}) << "bad_arguments";
    QTest::newRow("missing") << "status" << QVariant(QVariantMap{}) << "bad_arguments";
    QTest::newRow("bare text") << "status" << QVariant("microphone") << "bad_arguments";
    QTest::newRow("other method") << "open" << QVariant(QVariantMap{{"permission", "camera"}})
                                  << "unimplemented";
  }
  void badArguments() {
    QFETCH(QString, method);
    QFETCH(QVariant, arguments);
    QFETCH(QString, code);
    int asked = 0;
    PermissionsPlugin plugin(engine::messenger(), [&](Kind, MediaDevicePresence::Done done) {
      ++asked;
      done(true);
    });
    const auto result = callMethod(kChannel, method, arguments);
    QVERIFY(!result.ok);
    QCOMPARE(result.errorCode, code);
    QCOMPARE(asked, 0);
  }

  // With no sound server the real device list stays empty: the answer is "denied" once the list has had
  // its moment to settle, not a hang. The multimedia code behind it is loaded only by that first question.
  void noSoundServer() {
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("missing")).toLocal8Bit());
    PermissionsPlugin plugin(engine::messenger());
    QVERIFY(!mapsMultimedia());
    QElapsedTimer clock;
    clock.start();
    const auto result = callMethod(kChannel, "status", QVariantMap{{"permission", "microphone"}}, 10000);
    QCOMPARE(result.value, QVariant("denied"));
    QVERIFY(clock.elapsed() < MediaDevicePresence::kSettleTime.count() + 3000);
    QVERIFY(mapsMultimedia());
    qunsetenv("PULSE_SERVER");
  }
};

QTEST_GUILESS_MAIN(TestPermissionsPlugin)
#include "tst_permissions_plugin.moc"
