// korvane-mic-latency [--seconds N] [--page] [--fake-mic PATH | --no-fake-mic]
//
// Records the default audio input through the audio recorder plug-in for N seconds (30 unless told),
// sends every chunk as one binary WebSocket frame over 127.0.0.1 and prints the median and 99th percentile
// of the time from the chunk leaving the recorder (chunkEmitted) to its frame having been written to the
// socket (QWebSocket::bytesWritten) and to the local server having received it. By default it starts its
// own PulseAudio tone source with scripts/fake-mic.sh and stops it at the end.
//
// With --page the app itself streams: its link to a fake player on 127.0.0.1, first with the stream alone,
// then with the singing page on air (offscreen, its meter and visualiser running), N seconds each after a
// second of warm-up. For both it prints chunk -> frame at the player, sample captured -> frame at the
// player (the input's own clock of the sound it has taken in, against the steady clock) and the process's
// CPU time as a share of one core.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "fake_mic.h"
#include "latency_probe.h"
#include "page_probe.h"

namespace {

double percentileMs(QList<qint64> values, double fraction) {
  if (values.isEmpty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<qsizetype>(fraction * static_cast<double>(values.size() - 1) + 0.5);
  return static_cast<double>(values.at(std::min(index, values.size() - 1))) / 1e6;
}

void printLine(const char* what, const QList<qint64>& values) {
  std::printf("%-34s n=%-6lld median %.3f ms   p99 %.3f ms   max %.3f ms\n", what,
              static_cast<long long>(values.size()), percentileMs(values, 0.5), percentileMs(values, 0.99),
              percentileMs(values, 1.0));
}

void printPageRun(const char* what, const PageProbe::Result& r) {
  std::printf("%s: %.1f s, CPU %.1f %% of one core; sound handed over %.2f s, taken in by the input %.2f s\n",
              what, r.seconds, r.cpuPercent, r.deliveredSeconds, r.inputSeconds);
  printLine("  chunkEmitted -> frame at player:", r.chunkToFrameNs);
  if (r.clockKnown)
    printLine("  sample captured -> frame at player:", r.capturedToFrameNs);
  else
    std::printf("  the input did not tell its clock: no sample-captured figures\n");
}

int runPage(const QString& fakeMicScript, bool fakeMic, int seconds) {
  FakeMic mic(fakeMicScript);
  if (fakeMic && !mic.start()) {
    std::fprintf(stderr, "fake microphone did not start: %s\n", qPrintable(mic.error()));
    return 1;
  }
  PageProbe probe;
  QString error;
  if (!probe.setUp(error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  PageProbe::Result alone;
  PageProbe::Result page;
  std::printf("on air for %d s with the stream alone, then %d s with the singing page ...\n", seconds,
              seconds);
  std::fflush(stdout);
  if (!probe.run(false, seconds, 3000, alone, error) || !probe.run(true, seconds, 3000, page, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  printPageRun("stream alone", alone);
  printPageRun("singing page on air", page);
  std::printf("the page costs %.1f %% of one core over the stream alone\n",
              page.cpuPercent - alone.cpuPercent);
  return page.chunkToFrameNs.isEmpty() ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool pageMode = false;
  for (int i = 1; i < argc; ++i) pageMode = pageMode || QByteArray(argv[i]) == "--page";
  if (pageMode && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QCoreApplication> application =
      pageMode ? std::make_unique<QApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  QCoreApplication& app = *application;
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Capture-to-frame latency of the microphone stream."));
  parser.addHelpOption();
  const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("How long to record."),
                                         QStringLiteral("seconds"), QStringLiteral("30"));
  const QCommandLineOption scriptOption(QStringLiteral("fake-mic"), QStringLiteral("The fake-mic script."),
                                        QStringLiteral("path"), QStringLiteral(KR_FAKE_MIC_SCRIPT));
  const QCommandLineOption noFakeOption(QStringLiteral("no-fake-mic"),
                                        QStringLiteral("Record the sound server's default source as it is."));
  const QCommandLineOption pageOption(
      QStringLiteral("page"),
      QStringLiteral("Stream through the app, alone and with the singing page on air."));
  parser.addOptions({secondsOption, scriptOption, noFakeOption, pageOption});
  parser.process(app);
  bool ok = false;
  const int seconds = parser.value(secondsOption).toInt(&ok);
  if (!ok || seconds < 1 || seconds > 3600) {
    std::fprintf(stderr, "--seconds must be a whole number from 1 to 3600\n");
    return 2;
  }

  if (parser.isSet(pageOption))
    return runPage(parser.value(scriptOption), !parser.isSet(noFakeOption), seconds);

  FakeMic mic(parser.value(scriptOption));
  if (!parser.isSet(noFakeOption) && !mic.start()) {
    std::fprintf(stderr, "fake microphone did not start: %s\n", qPrintable(mic.error()));
    return 1;
  }

  LatencyProbe probe;
  QString error;
  if (!probe.connectLink(error) || !probe.startRecording(error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::printf("recording for %d s, chunks of 512 bytes, frames to 127.0.0.1 ...\n", seconds);
  std::fflush(stdout);
  const QDeadlineTimer end(seconds * 1000);
  LatencyProbe::waitFor([&] { return end.hasExpired(); }, seconds * 1000 + 1000);
  probe.stopRecording();
  mic.stop();

  const LatencyProbe::Result& result = probe.result();
  const double bursts =
      result.burstSizes.isEmpty() ? 0 : static_cast<double>(result.framesSent) / result.burstSizes.size();
  std::printf("frames sent: %lld (%.1f s of sound); capture reads: %lld, %.1f chunks each on average\n",
              static_cast<long long>(result.framesSent),
              static_cast<double>(result.framesSent) * 512 / 32000.0,
              static_cast<long long>(result.burstSizes.size()), bursts);
  printLine("chunkEmitted -> bytesWritten:", result.writtenNs);
  printLine("chunkEmitted -> server received:", result.receivedNs);
  if (result.wireBytesWritten != result.wireBytesExpected)
    std::printf("note: %lld bytes written for %lld expected on the wire; the written figures may be off\n",
                static_cast<long long>(result.wireBytesWritten),
                static_cast<long long>(result.wireBytesExpected));
  return result.framesSent > 0 ? 0 : 1;
}
