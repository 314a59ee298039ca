#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "audio_recorder_plugin.h"
#include "channel_call.h"
#include "stream_recorder.h"

namespace {

// Answers start as told and sends nothing by itself: the test emits bytesCaptured, failed and ended.
class FakeCapture final : public AudioCapture {
 public:
  struct Script {
    QString startError;        // empty: the capture starts
    bool answerLater = false;  // keep the answer until answerStart()
    int starts = 0;
    int stops = 0;
    CaptureFormat format;
    Started pending;
  };
  explicit FakeCapture(Script* script) : m_script(script) {}

  void start(const CaptureFormat& format, Started started) override {
    ++m_script->starts;
    m_script->format = format;
    if (m_script->answerLater)
      m_script->pending = std::move(started);
    else
      started(m_script->startError, m_script->startError.isEmpty() ? QString() : QStringLiteral("scripted"));
  }
  void stop() override {
    ++m_script->stops;
    m_script->pending = nullptr;
  }

 private:
  Script* m_script;
};

const QString kChannel = AudioRecorderPlugin::kChannel;
const QString kStream = AudioRecorderPlugin::kStreamChannel;

QVariantMap startSettings(int streamBufferSize = 512) {
  return {{"encoder", "pcm16bits"}, {"sampleRate", 16000},
          {"numChannels", 1},       {"bitRate", 128000},
          {"autoGain", false},      {"echoCancel", false},
          {"noiseSuppress", false}, {"streamBufferSize", streamBufferSize}};
}

// Bytes that differ from their neighbours, so that a lost or doubled byte shows.
QByteArray pattern(qsizetype from, qsizetype count) {
  QByteArray bytes(count, Qt::Uninitialized);
  for (qsizetype i = 0; i < count; ++i) bytes[i] = static_cast<char>((from + i) % 251);
  return bytes;
}

// A plug-in with a fake capture and a listener on its stream.
struct Fixture {
  FakeCapture::Script script;
  FakeCapture* capture = nullptr;
  std::unique_ptr<AudioRecorderPlugin> plugin;
  std::shared_ptr<StreamRecord> record = std::make_shared<StreamRecord>();
  engine::Subscription subscription;

  Fixture() {
    auto fake = std::make_unique<FakeCapture>(&script);
    capture = fake.get();
    plugin = std::make_unique<AudioRecorderPlugin>(engine::messenger(), std::move(fake));
    subscription = recordStream(kStream, record);
  }
  void feed(const QByteArray& bytes) const {
    emit capture->bytesCaptured(bytes);
    QCoreApplication::processEvents();  // events reach the listener one turn of the loop later
    QCoreApplication::processEvents();
  }
};

}  // namespace

class TestAudioRecorderPlugin : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { engine::messenger().clear(); }

  // Reads of any size come out as chunks of exactly the asked size, in order, the remainder kept back.
  void chunking_data() {
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QList<int>>("reads");
    QTest::newRow("one large read") << 512 << QList<int>{6144};
    QTest::newRow("uneven reads") << 512 << QList<int>{100, 700, 300, 1000, 37};
    QTest::newRow("byte by byte") << 512 << QList<int>(1100, 1);
    QTest::newRow("exact chunks") << 512 << QList<int>{512, 512};
    QTest::newRow("short of one chunk") << 512 << QList<int>{511};
    QTest::newRow("other size") << 320 << QList<int>{1000, 1000, 1};
  }
  void chunking() {
    QFETCH(int, bufferSize);
    QFETCH(QList<int>, reads);
    Fixture f;
    QSignalSpy emitted(f.plugin.get(), &AudioRecorderPlugin::chunkEmitted);
    QVERIFY(callMethod(kChannel, "start", startSettings(bufferSize)).ok);
    qsizetype total = 0;
    for (int read : reads) {
      f.feed(pattern(total, read));
      total += read;
    }
    QVERIFY(QTest::qWaitFor([&] { return f.record->chunks.size() == total / bufferSize; }, 1000));
    QByteArray joined;
    for (const QByteArray& chunk : std::as_const(f.record->chunks)) {
      QCOMPARE(chunk.size(), bufferSize);
      joined += chunk;
    }
    QCOMPARE(joined, pattern(0, total - total % bufferSize));
    QCOMPARE(emitted.size(), f.record->chunks.size());
    for (const QList<QVariant>& args : std::as_const(emitted)) {
      QVERIFY(args.at(0).toLongLong() > 0);
      QCOMPARE(args.at(1).toInt(), bufferSize);
    }
  }

  // A start while a capture runs or is opening starts nothing new and answers like the first.
  void doubleStart_data() {
    QTest::addColumn<bool>("whileOpening");
    QTest::newRow("while running") << false;
    QTest::newRow("while opening") << true;
  }
  void doubleStart() {
    QFETCH(bool, whileOpening);
    Fixture f;
    f.script.answerLater = whileOpening;
    auto first = std::make_shared<std::optional<engine::MethodResult>>();
    engine::messenger().invokeMethod(kChannel, "start", startSettings(),
                                     [first](const auto& r) { *first = r; });
    if (!whileOpening) QVERIFY(QTest::qWaitFor([&] { return first->has_value(); }, 1000));
    auto second = std::make_shared<std::optional<engine::MethodResult>>();
    engine::messenger().invokeMethod(kChannel, "start", startSettings(),
                                     [second](const auto& r) { *second = r; });
    if (whileOpening) {
      QTest::qWait(20);
      QVERIFY(!first->has_value() && !second->has_value());
      QCOMPARE(callMethod(kChannel, "isRecording").value, QVariant(false));
      f.script.pending({}, {});
    }
    QVERIFY(QTest::qWaitFor([&] { return first->has_value() && second->has_value(); }, 1000));
    QCOMPARE((*first)->value, QVariant(true));
    QCOMPARE((*second)->value, QVariant(true));
    QCOMPARE(f.script.starts, 1);
    QCOMPARE(callMethod(kChannel, "isRecording").value, QVariant(true));
    f.feed(pattern(0, 512));
    QCOMPARE(f.record->chunks.size(), 1);
  }

  // Stop ends the stream; bytes the device still hands over are not delivered, and a later recording
  // does not begin with the old remainder.
  void stopEndsStream() {
    Fixture f;
    QVERIFY(callMethod(kChannel, "start", startSettings()).ok);
    f.feed(pattern(0, 700));
    QCOMPARE(callMethod(kChannel, "stop").value, QVariant(true));
    QVERIFY(QTest::qWaitFor([&] { return f.record->done; }, 1000));
    QCOMPARE(f.script.stops, 1);
    QCOMPARE(callMethod(kChannel, "isRecording").value, QVariant(false));
    f.feed(pattern(0, 1024));
    QCOMPARE(f.record->chunks.size(), 1);
    QCOMPARE(callMethod(kChannel, "stop").value, QVariant(true));  // not running: still fine
    QCOMPARE(f.script.stops, 1);

    auto again = std::make_shared<StreamRecord>();
    engine::Subscription subscription = recordStream(kStream, again);
    QVERIFY(callMethod(kChannel, "start", startSettings()).ok);
    f.feed(pattern(0, 400));
    QVERIFY(again->chunks.isEmpty());
    f.feed(pattern(400, 112));
    QCOMPARE(again->chunks, QList<QByteArray>{pattern(0, 512)});
  }

  // A stop while the device is still opening cancels the start.
  void stopWhileOpening() {
    Fixture f;
    f.script.answerLater = true;
    auto started = std::make_shared<std::optional<engine::MethodResult>>();
    engine::messenger().invokeMethod(kChannel, "start", startSettings(),
                                     [started](const auto& r) { *started = r; });
    QTest::qWait(20);
    QVERIFY(callMethod(kChannel, "stop").ok);
    QVERIFY(started->has_value());
    QCOMPARE((*started)->errorCode, QStringLiteral("cancelled"));
    QCOMPARE(f.script.stops, 1);
    QCOMPARE(callMethod(kChannel, "isRecording").value, QVariant(false));
  }

  // A capture error reaches the listeners, then the end of the stream; the device going away ends it.
  void captureStops_data() {
    QTest::addColumn<bool>("error");
    QTest::newRow("error") << true;
    QTest::newRow("device gone") << false;
  }
  void captureStops() {
    QFETCH(bool, error);
    Fixture f;
    QVERIFY(callMethod(kChannel, "start", startSettings()).ok);
    if (error)
      emit f.capture->failed("io_error", "reading failed");
    else
      emit f.capture->ended();
    QVERIFY(QTest::qWaitFor([&] { return f.record->done; }, 1000));
    QCOMPARE(f.record->errors, error ? QStringList{"io_error: reading failed"} : QStringList{});
    QCOMPARE(callMethod(kChannel, "isRecording").value, QVariant(false));
    f.feed(pattern(0, 512));
    QVERIFY(f.record->chunks.isEmpty());
  }

  // Refused starts answer with a clear error and, for bad settings, never touch the device.
  void startRefused_data() {
    QTest::addColumn<QVariant>("settings");
    QTest::addColumn<QString>("deviceError");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("starts");
    QTest::newRow("no input device") << QVariant(startSettings()) << "no_input_device"
                                     << "no_input_device" << 1;
    QTest::newRow("format refused by device") << QVariant(startSettings()) << "unsupported_format"
                                              << "unsupported_format" << 1;
    QVariantMap aac = startSettings();
    aac["encoder"] = "aacLc";
    QTest::newRow("other encoder") << QVariant(aac) << ""
                                   << "unsupported_format" << 0;
    QVariantMap fast = startSettings();
    fast["sampleRate"] = 192000;
    QTest::newRow("rate out of range") << QVariant(fast) << ""
                                       << "unsupported_format" << 0;
    QTest::newRow("odd buffer size") << QVariant(startSettings(511)) << ""
                                     << "bad_arguments" << 0;
    QTest::newRow("zero buffer size") << QVariant(startSettings(0)) << ""
                                      << "bad_arguments" << 0;
    QVariantMap text = startSettings();
    text["sampleRate"] = "16000";
    QTest::newRow("rate as text") << QVariant(text) << ""
                                  << "bad_arguments" << 0;
    QVariantMap gain = startSettings();
    gain["autoGain"] = "no";
    QTest::newRow("flag as text") << QVariant(gain) << ""
                                  << "bad_arguments" << 0;
    QTest::newRow("not a map") << QVariant(QStringLiteral("pcm16bits")) << ""
                               << "bad_arguments" << 0;
  }
  void startRefused() {
    QFETCH(QVariant, settings);
    QFETCH(QString, deviceError);
    QFETCH(QString, code);
    QFETCH(int, starts);
    Fixture f;
    f.script.startError = deviceError;
    const auto result = callMethod(kChannel, "start", settings);
    QVERIFY(!result.ok);
    QCOMPARE(result.errorCode, code);
    QVERIFY(!result.errorMessage.isEmpty());
    QCOMPARE(f.script.starts, starts);
    QCOMPARE(callMethod(kChannel, "isRecording").value, QVariant(false));
  }

  // Absent settings take the stream's usual values; the format reaches the device.
  void defaults() {
    Fixture f;
    QVERIFY(callMethod(kChannel, "start", QVariantMap{}).ok);
    QCOMPARE(f.script.format.sampleRate, 16000);
    QCOMPARE(f.script.format.channelCount, 1);
    f.feed(pattern(0, 1024));
    QCOMPARE(f.record->chunks.size(), 2);
    QCOMPARE(callMethod(kChannel, "record").errorCode, QStringLiteral("unimplemented"));
  }

  // The plug-in going away ends the stream and leaves the channel answering like an unserved one.
  void pluginGone() {
    Fixture f;
    QVERIFY(callMethod(kChannel, "start", startSettings()).ok);
    f.plugin.reset();
    QVERIFY(QTest::qWaitFor([&] { return f.record->done; }, 1000));
    QCOMPARE(callMethod(kChannel, "isRecording").errorCode, QStringLiteral("unimplemented"));
  }
};

QTEST_GUILESS_MAIN(TestAudioRecorderPlugin)
#include "tst_audio_recorder_plugin.moc"
