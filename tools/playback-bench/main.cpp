// korvane-playback-bench: CPU seconds per second and frames per second of a 720p30 file played through the
// device players' engine and video output in a 1280x720 view, then with the view hidden. The file is made
// with ffmpeg and served by a fake player on loopback. Run it under a display (xvfb-run) or offscreen.
#include "features/player/playback_engine.h"
#include "shared/widgets/desktop_video_view.h"

#include <engine/channels.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <cstdio>

#include "fake_player.h"
#include "media_fixture.h"
#include "video_libraries_plugin.h"
#include "video_output_plugin.h"

namespace {

// User plus system time of the whole process, all its threads included, so the fake player running
// in this process is counted too. The figure is a running total; only the difference of two calls
// means anything.
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Sample {
  double cpuPerSecond = 0;
  double framesPerSecond = 0;
};

// Takes both counters before and after the wait and divides by the time that really passed, not
// the time asked for: 246 frames in 8.2 s give 30.0 frames/s even though 8 s were requested. The
// CPU figure can exceed 1 when several threads are busy.
Sample measure(VideoOutputController* output, int seconds) {
  const double cpu0 = cpuSeconds();
  const qint64 frames0 = output->framesRendered();
  QElapsedTimer wall;
  wall.start();
  // Waits with the event loop running; a plain sleep would block this thread, and the view could
  // not paint while it is being measured.
  QTest::qWait(seconds * 1000);
  const double elapsed = wall.elapsed() / 1000.0;
  return {(cpuSeconds() - cpu0) / elapsed, (output->framesRendered() - frames0) / elapsed};
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption secondsOption("seconds", "Length of each measurement.", "N", "8");
  parser.addOption(secondsOption);
  parser.process(app);
  // Text that is no number turns into 0 and so becomes 2, like any smaller value.
  const int seconds = std::max(2, parser.value(secondsOption).toInt());

  QTemporaryDir dir;
  const QString file = dir.filePath("bench720.mp4");
  std::fprintf(stderr, "making a %d s 1280x720 30 fps file...\n", seconds * 2 + 6);
  // Twice the measured length plus 6 s, so that the file outlasts both samples: with 8 s it runs
  // 22 s, while the waits and measurements after opening take about 17.3 s.
  if (!korvane::testing::makeTestMedia(file, seconds * 2 + 6, "1280x720", 30)) {
    std::fprintf(stderr, "ffmpeg failed\n");
    return 1;
  }
  FakePlayer player;
  player.setHost("127.0.0.1");
  player.setWsPort(0);
  player.setWebPort(0);
  player.media().setMediaFile("bench720.mp4", file);
  if (!player.start()) return 1;

  VideoLibrariesPlugin libraries(engine::messenger());
  VideoOutputPlugin outputs(engine::messenger());
  korvane::PlaybackEngineOptions::current().audioOutput = "null";
  korvane::PlaybackEngine* engine = nullptr;
  // The placeholder marks a callback that has not answered yet; an empty string could not, since
  // it may be the answer itself. After a timeout the placeholder is what gets printed.
  QString error = "pending";
  korvane::PlaybackEngines::create([&](korvane::PlaybackEngine* e, const QString& why) {
    engine = e;
    error = why;
  });
  if (!QTest::qWaitFor([&] { return error != "pending"; }, 10000) || !engine) {
    std::fprintf(stderr, "no engine: %s\n", qPrintable(error));
    return 1;
  }
  QWidget window;
  window.resize(1280, 720);
  auto* view = new korvane::DesktopVideoView(engine->videoOutputId(), &window);
  view->setGeometry(0, 0, 1280, 720);
  window.show();
  QString openError = "pending";
  engine->open(player.baseUrl() + "/media/bench720.mp4", [&](const QString& e) { openError = e; });
  // Here an empty string means success, so both a timeout and a reported error end the run.
  if (!QTest::qWaitFor([&] { return openError != "pending"; }, 10000) || !openError.isEmpty()) {
    std::fprintf(stderr, "open failed: %s\n", qPrintable(openError));
    return 1;
  }
  VideoOutputController* output = outputs.controller(engine->videoOutputId());
  QTest::qWait(1000);  // past the start
  const Sample shown = measure(output, seconds);
  window.hide();
  // Lets the hiding take effect first, so the change itself stays out of the second sample.
  QTest::qWait(300);
  const Sample hidden = measure(output, seconds);
  std::printf("720p30 file, 1280x720 view shown:  %.3f CPU s per s, %.1f frames/s\n", shown.cpuPerSecond,
              shown.framesPerSecond);
  std::printf("720p30 file, view hidden:          %.3f CPU s per s, %.1f frames/s\n", hidden.cpuPerSecond,
              hidden.framesPerSecond);
  engine->dispose();
  QTest::qWait(200);
  return 0;
}
