// Benchmark (not a test): dispatches a recorded burst — a 500-row library page with 8 KB Base64 thumbnails
// and 1000 position updates — through the link's frame handler, and prints frames/s and MB/s next to a
// bare JSON parse of the same bytes.
#include "app_services.h"

#include "core/helpers/json.h"
#include "core/helpers/registry.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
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

struct Result {
  double seconds;
  qint64 bytes;
  int frames;
};

void print(const char* what, const Result& r) {
  std::printf("%-34s %8d frames %9.1f frames/s %9.1f MB/s\n", what, r.frames, r.frames / r.seconds,
              double(r.bytes) / (1024.0 * 1024.0) / r.seconds);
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

  std::vector<QString> burst;
  burst.push_back(libraryPage(500, 8 * 1024));
  for (int i = 0; i < 1000; ++i) {
    burst.push_back(QStringLiteral("{\"positionchanged\":%1}").arg(i * 0.25, 0, 'f', 2));
  }
  qint64 bytes = 0;
  std::vector<std::string> utf8;
  for (const QString& f : burst) {
    utf8.push_back(f.toStdString());
    bytes += qint64(utf8.back().size());
  }
  const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
  std::printf("burst: 1 library page of 500 rows (%.1f MB) + 1000 position updates, %d rounds\n",
              double(utf8.front().size()) / (1024.0 * 1024.0), rounds);

  auto run = [&](auto&& one, size_t from, size_t to) {
    QElapsedTimer timer;
    timer.start();
    qint64 b = 0;
    int frames = 0;
    for (int round = 0; round < rounds; ++round) {
      for (size_t i = from; i < to; ++i) {
        one(i);
        b += qint64(utf8[i].size());
        ++frames;
      }
    }
    return Result{timer.nsecsElapsed() / 1e9, b, frames};
  };
  auto dispatch = [&](size_t i) { link->handleTextFrame(burst[i]); };
  auto parse = [&](size_t i) {
    auto v = korvane::parseJson(utf8[i]);
    (void)v;
  };
  print("dispatch, whole burst", run(dispatch, 0, burst.size()));
  print("bare JSON parse, whole burst", run(parse, 0, burst.size()));
  print("dispatch, library page", run(dispatch, 0, 1));
  print("bare JSON parse, library page", run(parse, 0, 1));
  print("dispatch, position updates", run(dispatch, 1, burst.size()));
  print("bare JSON parse, position updates", run(parse, 1, burst.size()));
  auto* data = registry.find<korvane::ServerDataController>();
  std::printf("check: %lld library rows, position %.2f\n",
              static_cast<long long>(data->libraryItems().size()), data->position());
  registry.reset();
  return 0;
}
