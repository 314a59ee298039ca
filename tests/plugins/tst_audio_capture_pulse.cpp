// Records from a real PulseAudio source playing a 440 Hz sine through the plug-in's QtMultimedia capture.
#include <QProcess>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

#include "audio_recorder_plugin.h"
#include "channel_call.h"
#include "fake_mic.h"
#include "prerequisite.h"
#include "stream_recorder.h"

class TestAudioCapturePulse : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const bool started = m_mic.start();
    KR_REQUIRE(started, "PulseAudio could not start: " + m_mic.error());
  }
  void cleanupTestCase() { m_mic.stop(); }

  void recordsTone() {
    AudioRecorderPlugin plugin(engine::messenger());
    auto record = std::make_shared<StreamRecord>();
    engine::Subscription subscription = recordStream(AudioRecorderPlugin::kStreamChannel, record);
    const auto started = callMethod(AudioRecorderPlugin::kChannel, "start", kSettings, 10000);
    QVERIFY2(started.ok, qPrintable(started.errorCode + ": " + started.errorMessage));
    QCOMPARE(callMethod(AudioRecorderPlugin::kChannel, "isRecording").value, QVariant(true));

    constexpr qsizetype kOneSecond = 16000 * 2;
    QVERIFY2(QTest::qWaitFor([&] { return record->totalBytes() >= kOneSecond; }, 10000),
             qPrintable(QStringLiteral("only %1 bytes in 10 s").arg(record->totalBytes())));
    QVERIFY(callMethod(AudioRecorderPlugin::kChannel, "stop").ok);
    QVERIFY(QTest::qWaitFor([&] { return record->done; }, 10000));
    QVERIFY(record->errors.isEmpty());

    QByteArray all;
    for (const QByteArray& chunk : std::as_const(record->chunks)) {
      QCOMPARE(chunk.size(), 512);
      all += chunk;
    }
    // Skip the start, where the source may still be filling; then one second of samples.
    const qsizetype skip = all.size() > 2 * kOneSecond ? all.size() - kOneSecond - 2 * 4096 : 0;
    const auto* samples = reinterpret_cast<const qint16*>(all.constData() + skip);
    const qsizetype count = std::min<qsizetype>(kOneSecond, all.size() - skip) / 2;
    int loud = 0;
    int crossings = 0;
    for (qsizetype i = 0; i < count; ++i) {
      const qint16 s = qFromLittleEndian(samples[i]);
      if (std::abs(s) > 1000) ++loud;
      if (i > 0 && (qFromLittleEndian(samples[i - 1]) < 0) != (s < 0)) ++crossings;
    }
    QVERIFY2(loud > count / 4, qPrintable(QStringLiteral("%1 of %2 samples are loud").arg(loud).arg(count)));
    // A 440 Hz sine crosses zero 880 times a second when the samples really are 16 kHz mono.
    const double perSecond = crossings * 16000.0 / static_cast<double>(count);
    QVERIFY2(std::abs(perSecond - 880.0) < 60.0,
             qPrintable(QStringLiteral("%1 zero crossings a second").arg(perSecond)));
  }

  // A singer hears the player's mix, so the capture hands the sound over in small pieces: it asks for a
  // buffer of 20 ms, and the tone source delivers 10 ms at a time. Asked for nothing, the input would
  // gather some 50 ms, and a pipe source as much as 128 ms, before each hand-over.
  void handsOverInSmallPieces() {
    AudioRecorderPlugin plugin(engine::messenger());
    QList<qint64> emitted;
    connect(&plugin, &AudioRecorderPlugin::chunkEmitted, this, [&](qint64 ns, int) { emitted << ns; });
    auto record = std::make_shared<StreamRecord>();
    engine::Subscription subscription = recordStream(AudioRecorderPlugin::kStreamChannel, record);
    QVERIFY(callMethod(AudioRecorderPlugin::kChannel, "start", kSettings, 10000).ok);
    // Past the start, where what piled up while opening comes at once: two seconds of chunks.
    QVERIFY(QTest::qWaitFor([&] { return emitted.size() >= 190; }, 15000));
    QVERIFY(callMethod(AudioRecorderPlugin::kChannel, "stop").ok);
    QList<int> bursts;  // chunks cut from one hand-over (closer together than 1 ms)
    for (qsizetype i = 65; i < emitted.size(); ++i) {
      if (bursts.isEmpty() || emitted[i] - emitted[i - 1] > 1'000'000) bursts << 0;
      ++bursts.last();
    }
    std::sort(bursts.begin(), bursts.end());
    const int median = bursts.at(bursts.size() / 2);
    QVERIFY2(median <= 2, qPrintable(QStringLiteral("%1 chunks of 16 ms per hand-over").arg(median)));
  }

  // Taking the source away ends the stream instead of leaving it "on" with nothing coming: QtMultimedia
  // keeps its stream active after PulseAudio has killed it, so the capture's stall check has to notice.
  // (Runs last: the fake microphone is gone afterwards.)
  void sourceRemovedEndsStream() {
    AudioRecorderPlugin plugin(engine::messenger());
    auto record = std::make_shared<StreamRecord>();
    engine::Subscription subscription = recordStream(AudioRecorderPlugin::kStreamChannel, record);
    const auto started = callMethod(AudioRecorderPlugin::kChannel, "start", kSettings, 10000);
    QVERIFY2(started.ok, qPrintable(started.errorCode + ": " + started.errorMessage));
    QVERIFY(QTest::qWaitFor([&] { return !record->chunks.isEmpty(); }, 10000));
    QProcess pactl;
    pactl.start("pactl", {"unload-module", "module-null-sink"});  // the tone source and its monitor go
    QVERIFY(pactl.waitForFinished(5000) && pactl.exitCode() == 0);
    QVERIFY(QTest::qWaitFor([&] { return record->done; }, 10000));
    QCOMPARE(callMethod(AudioRecorderPlugin::kChannel, "isRecording").value, QVariant(false));
  }

 private:
  const QVariantMap kSettings{{"encoder", "pcm16bits"}, {"sampleRate", 16000},    {"numChannels", 1},
                              {"bitRate", 128000},      {"autoGain", false},      {"echoCancel", false},
                              {"noiseSuppress", false}, {"streamBufferSize", 512}};
  FakeMic m_mic{QStringLiteral(KR_FAKE_MIC_SCRIPT)};
};

QTEST_GUILESS_MAIN(TestAudioCapturePulse)
#include "tst_audio_capture_pulse.moc"
