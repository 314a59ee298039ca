// Benchmark (not a test): a recorded burst from the player — a 500-row library page with 8 KB Base64
// thumbnails (about 4 MB) and 1000 position updates — through the link's frame handling as the socket hands
// it over (read beside the UI thread, applied on it), next to the same frames read and applied on the UI
// thread at once, and to a bare JSON parse of the same bytes. Prints, per figure, the CPU time of the whole
// process, its ratio to the bare parse, and the longest stretch the UI thread was busy without coming back
// to its event loop.
#include "app_services.h"
#include "ui_stretch_probe.h"

#include "core/helpers/json.h"
#include "core/helpers/registry.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString libraryPage(int rows, int thumbnailBytes) {
  korvane::Json items = korvane::Json::array();
  QByteArray raw(thumbnailBytes * 3 / 4, Qt::Uninitialized);
  for (int r = 0; r < rows; ++r) {
    for (char& c : raw) c = char(QRandomGenerator::global()->bounded(256));
    const std::string thumb = raw.toBase64().toStdString();
    items.push_back({r + 1, "Song number " + std::to_string(r), 215,
                     "D:/Karaoke/Artist " + std::to_string(r) + ".mp4", thumb, "Artist", 0, "Album", "2024"});
  }
  korvane::Json frame = {
      {"getlibraryitemsv207",
       {{"items", items}, {"limitpageindex", 0}, {"pagesize", rows}, {"totalpage", 12.0}}}};
  return korvane::dumpJson(frame);
}

// CPU time of the whole process (every thread), in milliseconds.
double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Figure {
  double cpuMs = 0;
  double longestUiMs = 0;
};

void print(const char* what, const Figure& f, double floorMs) {
  std::printf("%-40s CPU %8.1f ms  (%.2fx the bare parse)  longest UI stretch %7.1f ms\n", what, f.cpuMs,
              floorMs > 0 ? f.cpuMs / floorMs : 0.0, f.longestUiMs);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "korvane.*.info=false;korvane.*.debug=false");
  QApplication app(argc, argv);
  QTemporaryDir store;
  korvane::testing::startAppServices(store.path());
  auto& registry = korvane::Registry::instance();
  auto* link = registry.find<korvane::WebsocketController>();
  auto* data = registry.find<korvane::ServerDataController>();

  const QString page = libraryPage(500, 8 * 1024);
  std::vector<QString> positions;
  for (int i = 0; i < 1000; ++i) positions.push_back(QStringLiteral("{\"positionchanged\":%1}").arg(i * 0.25, 0, 'f', 2));
  const std::string pageUtf8 = page.toStdString();
  std::vector<std::string> positionsUtf8;
  for (const QString& p : positions) positionsUtf8.push_back(p.toStdString());
  const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
  std::printf("burst: 1 library page of 500 rows (%.1f MB) + 1000 position updates, %d rounds\n",
              double(pageUtf8.size()) / (1024.0 * 1024.0), rounds);

  int pagesApplied = 0;
  QObject watcher;
  data->libraryItems.onChange(&watcher, [&](const korvane::MediaRows&) { ++pagesApplied; });

  // The floor: the bare JSON parse of the same bytes, on one thread.
  const auto bare = [&](bool withPage, bool withPositions) {
    Figure f;
    const double start = processCpuMs();
    QElapsedTimer stretch;
    for (int round = 0; round < rounds; ++round) {
      stretch.start();
      if (withPage) (void)korvane::parseJson(pageUtf8);
      f.longestUiMs = std::max(f.longestUiMs, double(stretch.nsecsElapsed()) / 1e6);
      if (withPositions)
        for (const std::string& p : positionsUtf8) (void)korvane::parseJson(p);
    }
    f.cpuMs = processCpuMs() - start;
    return f;
  };
  // Read and applied on the UI thread at once.
  const auto atOnce = [&](bool withPage, bool withPositions) {
    Figure f;
    const double start = processCpuMs();
    QElapsedTimer stretch;
    for (int round = 0; round < rounds; ++round) {
      stretch.start();
      if (withPage) link->handleTextFrame(page);
      f.longestUiMs = std::max(f.longestUiMs, double(stretch.nsecsElapsed()) / 1e6);
      if (withPositions)
        for (const QString& p : positions) link->handleTextFrame(p);
    }
    f.cpuMs = processCpuMs() - start;
    return f;
  };
  // As the socket hands frames over: read on the frame reader's thread, applied here in order. The CPU
  // time is taken over rounds that wait in the event loop (the probe of the stretches keeps the loop busy,
  // so it runs in rounds of its own).
  const auto asReceived = [&](bool withPage, bool withPositions) {
    Figure f;
    const auto round = [&](bool probe) {
      const int pagesBefore = pagesApplied;
      data->setCurrentPosition(-1);
      if (withPage) link->receiveTextFrame(page);
      if (withPositions)
        for (const QString& p : positions) link->receiveTextFrame(p);
      const auto done = [&] {
        return (!withPage || pagesApplied > pagesBefore) && (!withPositions || data->position() == 999 * 0.25);
      };
      if (probe) {
        f.longestUiMs = std::max(f.longestUiMs, *korvane::testing::longestUiStretchUntil(done));
        return;
      }
      while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    const double start = processCpuMs();
    for (int r = 0; r < rounds; ++r) round(false);
    f.cpuMs = processCpuMs() - start;
    for (int r = 0; r < rounds; ++r) round(true);
    return f;
  };

  struct Mix {
    const char* name;
    bool page;
    bool positions;
  };
  for (const Mix& mix : {Mix{"whole burst", true, true}, Mix{"library page", true, false},
                         Mix{"position updates", false, true}}) {
    const Figure floor = bare(mix.page, mix.positions);
    std::printf("-- %s\n", mix.name);
    print("bare JSON parse (the floor)", floor, floor.cpuMs);
    print("read and applied on the UI thread", atOnce(mix.page, mix.positions), floor.cpuMs);
    print("read beside it, applied on it", asReceived(mix.page, mix.positions), floor.cpuMs);
  }
  std::printf("check: %lld library rows, position %.2f\n", static_cast<long long>(data->libraryItems().size()),
              data->position());
  registry.reset();
  return 0;
}
