// The microphone stream of the link: the gain rule, the permission (and a stop while it is asked), one
// binary frame per chunk at the fake player, stop, and never two streams. The recorder and permission
// plug-ins are fakes on their channels.
#include "link_fixture.h"

#include <QtEndian>
#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Follows microphone data from a fake recorder to the fake player. FakeRecorder answers the
// permission and recorder channels and keeps the event sink, through which a test pushes chunks;
// the link applies the gain and sends them on as binary frames. samples() builds such chunks as
// 16-bit little-endian values, and startMic() turns the start callback into a plain result. A
// FakeRecorder must exist before startMic() is called, because it installs the handlers that
// answer it.
QByteArray samples(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) {
    const qint16 s = qint16(v);
    char bytes[2];
    qToLittleEndian(s, bytes);
    out.append(bytes, 2);
  }
  return out;
}

// Serves the permission and recorder channels; chunks are pushed by the test.
struct FakeRecorder {
  QString permission = "granted";
  int starts = 0;
  int stops = 0;
  engine::EventSink sink;
  FakeRecorder() {
    auto& m = engine::messenger();
    m.setMethodHandler(
        channels::kPermissions,
        [this](const QString&, const QVariant&, const engine::MethodReply& r) { r.success(permission); });
    m.setMethodHandler(channels::kAudioRecorder,
                       [this](const QString& method, const QVariant&, const engine::MethodReply& r) {
                         if (method == "start") ++starts;
                         if (method == "stop") ++stops;
                         r.success(true);
                       });
    engine::StreamHandler stream;
    stream.onListen = [this](const QVariant&, const engine::EventSink& s) { sink = s; };
    stream.onCancel = [this](const QVariant&) { sink = {}; };
    m.setStreamHandler(channels::kAudioRecorderStream, stream);
  }
  ~FakeRecorder() {
    auto& m = engine::messenger();
    m.setMethodHandler(channels::kPermissions, {});
    m.setMethodHandler(channels::kAudioRecorder, {});
    m.setStreamHandler(channels::kAudioRecorderStream, {});
  }
};

bool startMic(WebsocketController* link) {
  std::optional<bool> started;
  link->startMicStream([&](bool ok) { started = ok; });
  // False covers both a refused start and no answer within 3 seconds.
  return QTest::qWaitFor([&] { return started.has_value(); }, 3000) && *started;
}

}  // namespace

class TestMicStream : public QObject {
  Q_OBJECT
  LinkFixture f;

 private slots:
  void init() { f.setUp(); }
  void cleanup() { f.tearDown(); }

  void gain_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<double>("gain");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("0.3 scales down") << samples({1000, -1001}) << 0.3 << samples({300, -300});
    QTest::newRow("halves away from zero") << samples({5, -5, 3}) << 0.5 << samples({3, -3, 2});
    QTest::newRow("clamped to 16 bits") << samples({20000, -20000}) << 2.0 << samples({32767, -32768});
    QTest::newRow("odd tail byte dropped")
        << samples({100, 200}) + QByteArray(1, '\x7f') << 1.0 << samples({100, 200});
    QTest::newRow("five bytes give two samples")
        << QByteArray("\x01\x00\x02\x00\x03", 5) << 1.0 << samples({1, 2});
    QTest::newRow("empty") << QByteArray() << 0.3 << QByteArray();
    QTest::newRow("zero gain") << samples({32767, -32768}) << 0.0 << samples({0, 0});
  }
  void gain() {
    QFETCH(QByteArray, input);
    QFETCH(double, gain);
    QFETCH(QByteArray, output);
    QCOMPARE(WebsocketController::applyGain(input, gain), output);
  }

  void deniedPermissionStartsNothing() {
    FakeRecorder recorder;
    recorder.permission = "denied";
    QVERIFY(f.connectTo(f.addPlayer()));
    QVERIFY(!startMic(f.link()));
    QCOMPARE(recorder.starts, 0);
    QTest::qWait(100);
    QVERIFY(f.player->receivedBinaryFrames().isEmpty());
  }

  // A stop while the permission answer is still out: the capture never starts, even when the answer then
  // grants it, and no audio frame reaches the player.
  void stopWhileThePermissionIsPendingStartsNothing() {
    FakeRecorder recorder;
    std::optional<engine::MethodReply> answer;
    engine::messenger().setMethodHandler(
        channels::kPermissions,
        [&answer](const QString&, const QVariant&, const engine::MethodReply& r) { answer = r; });
    QVERIFY(f.connectTo(f.addPlayer()));
    std::optional<bool> started;
    f.link()->startMicStream([&](bool ok) { started = ok; });
    QTRY_VERIFY(answer.has_value());
    f.link()->stopMicStream();
    answer->success(QStringLiteral("granted"));
    QTRY_VERIFY(started.has_value());
    QVERIFY(!*started);
    QCOMPARE(recorder.starts, 0);
    if (recorder.sink.isActive()) recorder.sink.success(samples({1000, -1000}));
    QVERIFY(f.flushToPlayer());
    QVERIFY(f.player->receivedBinaryFrames().isEmpty());
  }

  void chunksBecomeBinaryFramesUntilStopped() {
    FakeRecorder recorder;
    QVERIFY(f.connectTo(f.addPlayer()));
    QVERIFY(startMic(f.link()));
    (void)startMic(f.link());      // a second start while streaming:
    QCOMPARE(recorder.starts, 1);  // never two streams
    QTRY_VERIFY(recorder.sink.isActive());
    const QByteArray chunk = samples({1000, -1000, 32767, 0});
    recorder.sink.success(chunk);
    QTRY_COMPARE(f.player->receivedBinaryFrames().size(), 1);
    f.link()->micGain.set(1.0);  // read anew for every chunk
    recorder.sink.success(chunk);
    QTRY_COMPARE(f.player->receivedBinaryFrames().size(), 2);
    QCOMPARE(f.player->receivedBinaryFrames().at(0), WebsocketController::applyGain(chunk, 0.3));
    QCOMPARE(f.player->receivedBinaryFrames().at(1), chunk);
    f.link()->stopMicStream();
    QTRY_COMPARE(recorder.stops, 1);
    recorder.sink.success(chunk);
    QTest::qWait(100);
    QCOMPARE(f.player->receivedBinaryFrames().size(), 2);
  }

  void streamErrorTurnsTheMicOff() {
    FakeRecorder recorder;
    QVERIFY(f.connectTo(f.addPlayer()));
    QVERIFY(startMic(f.link()));
    // Set by the test itself, so that the check below sees the flag fall from true.
    f.link()->isMicOn.set(true);
    QTRY_VERIFY(recorder.sink.isActive());
    recorder.sink.error("io_error", "device gone");
    QTRY_VERIFY(!f.link()->isMicOn());
  }

  void logoutStopsTheMic() {
    FakeRecorder recorder;
    QVERIFY(f.connectTo(f.addPlayer()));
    QVERIFY(startMic(f.link()));
    f.link()->isMicOn.set(true);
    f.link()->wsLogout();
    QVERIFY(!f.link()->isMicOn());
    // The flag is down as soon as wsLogout() returns, but the recorder's stop call may arrive
    // later and is waited for.
    QTRY_COMPARE(recorder.stops, 1);
  }
};

QTEST_MAIN(TestMicStream)
#include "tst_mic_stream.moc"
