/*
 * Drives SystemVolumePlugin through its method channel, first over an in-memory backend that can
 * be told to fail, then over the plugin's default backend and a PulseAudio server started for the
 * test. The pactl text parsers are also called directly, with fixed output. The plugins register
 * with the one shared engine::messenger(), so cleanup() clears it after each test. The tests with
 * real processes steer clients through PULSE_SERVER, which has to be set before the first call on
 * the channel.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

#include "channel_call.h"
#include "pactl_volume_backend.h"
#include "prerequisite.h"
#include "system_volume_plugin.h"

namespace {

// Remembers the level and mute state; answers every call with an error while "down".
class FakeVolumeBackend final : public VolumeBackend {
 public:
  // Lives in the test, not in the backend, so the test can still read and change it after the
  // backend has been moved into the plugin. The level starts at 0.25, a value no accepted row
  // sets, so a refused call shows as 0.25 unchanged.
  struct State {
    double level = 0.25;
    bool muted = false;
    bool down = false;
  };
  explicit FakeVolumeBackend(State* state) : m_state(state) {}

  void volume(Done done) override { answer(done, m_state->level); }
  void setVolume(double level, Done done) override {
    if (!m_state->down) m_state->level = level;
    // The answer carries no value, so the level that setVolume() in the test reads from the reply
    // must come from the plugin.
    answer(done, {});
  }
  void muted(Done done) override { answer(done, m_state->muted); }
  void setMuted(bool muted, Done done) override {
    if (!m_state->down) m_state->muted = muted;
    answer(done, {});
  }

 private:
  // Calls done before returning, so a fake call is complete by the time it comes back.
  void answer(const Done& done, const QVariant& value) {
    done(m_state->down ? engine::MethodResult::error("unavailable", "down")
                       : engine::MethodResult::success(value));
  }
  // Not owned; the state must outlive the plugin that holds this backend.
  State* m_state;
};

const QString kChannel = SystemVolumePlugin::kChannel;

}  // namespace

class TestSystemVolumePlugin : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test, also after a failed check has left the test function early,
  // so the server process is stopped on that path too.
  void cleanup() {
    engine::messenger().clear();
    if (m_server.state() != QProcess::NotRunning) {
      m_server.kill();
      m_server.waitForFinished(3000);
    }
  }

  void setVolume_data() {
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("level");
    QTest::newRow("half") << QVariant(0.5) << true << 0.5;
    // Numbers out of range are clamped, not refused: -0.3 is stored as 0.0 and 1.7 as 1.0.
    QTest::newRow("below zero") << QVariant(-0.3) << true << 0.0;
    QTest::newRow("above one") << QVariant(1.7) << true << 1.0;
    QTest::newRow("integer") << QVariant(1) << true << 1.0;
    // A text is refused even though it would convert to 0.5.
    QTest::newRow("text") << QVariant("0.5") << false << 0.25;
    // NaN compares false with both bounds, so a range check alone would not catch it.
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << false << 0.25;
    QTest::newRow("nothing") << QVariant() << false << 0.25;
  }
  void setVolume() {
    QFETCH(QVariant, argument);
    QFETCH(bool, ok);
    QFETCH(double, level);
    FakeVolumeBackend::State state;
    SystemVolumePlugin plugin(engine::messenger(), std::make_unique<FakeVolumeBackend>(&state));
    const auto set = callMethod(kChannel, "setVolume", argument);
    QCOMPARE(set.ok, ok);
    if (ok)
      QCOMPARE(set.value.toDouble(), level);
    else
      QCOMPARE(set.errorCode, QStringLiteral("bad_arguments"));
    // The stored level is checked for refused rows too: an error must leave the backend untouched.
    QCOMPARE(state.level, level);
    QCOMPARE(callMethod(kChannel, "getVolume").value.toDouble(), level);
  }

  void mute() {
    FakeVolumeBackend::State state;
    SystemVolumePlugin plugin(engine::messenger(), std::make_unique<FakeVolumeBackend>(&state));
    QCOMPARE(callMethod(kChannel, "isMuted").value, QVariant(false));
    // Without an argument the call mutes; with a flag it sets that state. The reply is the new
    // state.
    QCOMPARE(callMethod(kChannel, "mute").value, QVariant(true));
    QCOMPARE(callMethod(kChannel, "isMuted").value, QVariant(true));
    QCOMPARE(callMethod(kChannel, "mute", false).value, QVariant(false));
    QVERIFY(!state.muted);
    QCOMPARE(callMethod(kChannel, "mute", "yes").errorCode, QStringLiteral("bad_arguments"));
  }

  void backendDown() {
    FakeVolumeBackend::State state;
    state.down = true;
    SystemVolumePlugin plugin(engine::messenger(), std::make_unique<FakeVolumeBackend>(&state));
    for (const char* method : {"getVolume", "setVolume", "isMuted", "mute"}) {
      // setVolume gets a valid level, so that its error comes from the backend and not from the
      // argument check.
      const auto result =
          callMethod(kChannel, method, QString(method) == "setVolume" ? QVariant(0.5) : QVariant());
      QVERIFY2(!result.ok, method);
      QCOMPARE(result.errorCode, QStringLiteral("unavailable"));
    }
    // An unknown method is told apart from a failing backend even while the backend is down.
    QCOMPARE(callMethod(kChannel, "louder").errorCode, QStringLiteral("unimplemented"));
  }

  // Each output goes through both parsers, and -1 stands for not found: a volume line must give no
  // mute state, and a mute line no level.
  void parsePactl_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<double>("level");
    QTest::addColumn<int>("mute");
    QTest::newRow("stereo full") << "Volume: front-left: 65536 / 100% / 0.00 dB,   front-right: 65536 / 100% "
                                    "/ 0.00 dB\n        balance 0.00\n"
                                 << 1.0 << -1;
    // The level is the mean of the channels: 32768/65536 is 0.5, 16384/65536 is 0.25, together
    // 0.375.
    QTest::newRow("channels differ")
        << "Volume: front-left: 32768 /  50% / -18.06 dB,   front-right: 16384 /  25% / -36.12 dB\n"
        << 0.375 << -1;
    // 98304/65536 is 1.5, which is cut to 1.0.
    QTest::newRow("above normal is capped") << "Volume: mono: 98304 / 150% / 10.57 dB\n" << 1.0 << -1;
    QTest::newRow("muted") << "Mute: yes\n" << -1.0 << 1;
    QTest::newRow("not muted") << "Mute: no\n" << -1.0 << 0;
    QTest::newRow("garbage") << "Connection failure: Connection refused\n" << -1.0 << -1;
  }
  void parsePactl() {
    QFETCH(QString, output);
    QFETCH(double, level);
    QFETCH(int, mute);
    QCOMPARE(PactlVolumeBackend::parseVolume(output), level);
    QCOMPARE(PactlVolumeBackend::parseMute(output), mute);
  }

  // With no sound server to answer, every call ends in an error result instead of hanging.
  void pactlWithoutServer() {
    KR_REQUIRE(!QStandardPaths::findExecutable("pactl").isEmpty(), "pactl is not installed");
    QTemporaryDir dir;
    // The directory is new and empty, so nothing can be listening at this socket path.
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("missing")).toLocal8Bit());
    SystemVolumePlugin plugin(engine::messenger());
    const auto result = callMethod(kChannel, "getVolume");
    QVERIFY(!result.ok);
    QCOMPARE(result.errorCode, QStringLiteral("unavailable"));
    qunsetenv("PULSE_SERVER");
  }

  // Against a private PulseAudio with a null sink: what we set is what we read back.
  void pactlRoundTrip() {
    KR_REQUIRE(!QStandardPaths::findExecutable("pactl").isEmpty() &&
                   !QStandardPaths::findExecutable("pulseaudio").isEmpty(),
               "pulseaudio or pactl is not installed");
    QTemporaryDir dir;
    const QString socket = dir.filePath("native");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the server's files inside the temporary directory, apart from the user's own
    // PulseAudio.
    environment.insert("HOME", dir.path());
    environment.insert("XDG_RUNTIME_DIR", dir.path());
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n only the modules named here are loaded. Staying in the foreground keeps the server a
    // child that cleanup() can kill, and the idle time of -1 stops it from quitting while no
    // client is connected.
    m_server.start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-level=error",
                    "--load=module-null-sink", "--load=module-native-protocol-unix socket=" + socket});
    // A running process is not yet ready for clients; the socket file appears once the protocol
    // module is loaded.
    const bool started =
        m_server.waitForStarted(5000) && QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 5000);
    KR_REQUIRE(started, "pulseaudio did not start");
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());

    SystemVolumePlugin plugin(engine::messenger());
    QCOMPARE(callMethod(kChannel, "setVolume", 0.5).value.toDouble(), 0.5);
    const auto level = callMethod(kChannel, "getVolume");
    QVERIFY(level.ok);
    // The level has been through the server's integer steps, so it is compared with a tolerance:
    // 0.001 is about 65 steps of 65536.
    QVERIFY(std::abs(level.value.toDouble() - 0.5) < 0.001);
    QVERIFY(callMethod(kChannel, "mute", true).ok);
    QCOMPARE(callMethod(kChannel, "isMuted").value, QVariant(true));
    QVERIFY(callMethod(kChannel, "mute", false).ok);
    QCOMPARE(callMethod(kChannel, "isMuted").value, QVariant(false));
    qunsetenv("PULSE_SERVER");
  }

 private:
  QProcess m_server;
};

QTEST_GUILESS_MAIN(TestSystemVolumePlugin)
#include "tst_system_volume_plugin.moc"
