// Benchmark (not a test): the library detail page at 1280 x 720 in a real window (run it under Xvfb),
// connected to a fake player whose library holds 5000 rows with JPEG thumbnails, page size 100. It scrolls
// to the end, asking for every page on the way as a user would, and back to the top, and prints the median,
// 95th and 99th percentile and longest frame (wall time and the UI thread's own CPU time), the peak and final
// resident memory, and how many pictures were decoded. KR_BENCH_SLOW=1 prints each frame over 8 ms.
#include "app_fixture.h"
#include "ui_stretch_probe.h"

#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_detail_screen.h"
#include "features/library/media_items.h"
#include "features/library/open_library.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/thumb_image_cache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ctime>
#include <vector>

using namespace korvane;

namespace {

// A figure of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double statusMb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
  return 0;
}

double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(share * double(values.size() - 1) + 0.5))];
}

// CPU time of the calling thread in milliseconds: on a busy machine it tells the frame's own work from the
// time the thread waited for a processor.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::vector<double> g_cpuFrames;
std::function<int()> g_rowCount;

// One frame: the scroll moves by step and the window draws (synchronously), plus what the event loop had
// waiting (frames from the player, timers).
double frame(QScrollBar* bar, int step, QWidget* viewport) {
  QElapsedTimer clock;
  clock.start();
  const double cpuStart = threadCpuMs();
  const int rowsBefore = g_rowCount ? g_rowCount() : 0;
  bar->setValue(bar->value() + step);
  const double afterScroll = double(clock.nsecsElapsed()) / 1e6;
  viewport->repaint();
  const double afterPaint = double(clock.nsecsElapsed()) / 1e6;
  QCoreApplication::processEvents();
  const double total = double(clock.nsecsElapsed()) / 1e6;
  const double cpu = threadCpuMs() - cpuStart;
  g_cpuFrames.push_back(cpu);
  if (qEnvironmentVariableIsSet("KR_BENCH_SLOW") && total > 8)
    std::fprintf(stderr, "slow frame %.1f ms (cpu %.1f): scroll %.1f paint %.1f events %.1f rows %d -> %d\n",
                 total, cpu, afterScroll, afterPaint - afterScroll, total - afterPaint, rowsBefore,
                 g_rowCount ? g_rowCount() : 0);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_LOGGING_RULES", "korvane.*.info=false;korvane.*.debug=false;korvane.fakeplayer.*=false");
  QApplication app(argc, argv);
  const int rows = argc > 1 ? std::max(100, atoi(argv[1])) : 5000;
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    std::fprintf(stderr, "note: offscreen platform; run under xvfb-run for window figures\n");

  testing::FakeConnectivity connectivity;
  // The player runs as its own program, so that its work (pictures for every page) is not in the frames.
  QProcess player;
  player.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/korvane-fake-player"));
  player.setArguments({QStringLiteral("--ws-port"), QStringLiteral("0"), QStringLiteral("--web-port"),
                       QStringLiteral("0"), QStringLiteral("--items"), QString::number(rows),
                       QStringLiteral("--admin-key"), QStringLiteral("bench")});
  player.setProcessChannelMode(QProcess::SeparateChannels);
  player.start();
  if (!player.waitForStarted(5000)) return std::fprintf(stderr, "the fake player did not start\n"), 1;
  QString announced;
  while (!announced.contains(QLatin1String("web ")) && player.waitForReadyRead(5000))
    announced += QString::fromUtf8(player.readAllStandardOutput());
  // "Fake Player: ws://127.0.0.1:<ws port>  web http://127.0.0.1:<web port>"
  const QRegularExpressionMatch ports =
      QRegularExpression(QStringLiteral("ws://127\\.0\\.0\\.1:(\\d+)\\s+web http://127\\.0\\.0\\.1:(\\d+)"))
          .match(announced);
  if (!ports.hasMatch())
    return std::fprintf(stderr, "no ports from the fake player: %s\n", qPrintable(announced)), 1;
  const QString wsPort = ports.captured(1);
  const QString webPort = ports.captured(2);

  QTemporaryDir store;
  MyStorageController* storage = testing::startAppServices(store.path());
  Registry& r = Registry::instance();
  storage->settings.edit().tvmodePort = webPort;
  storage->settings.edit().pageSize = QStringLiteral("100");
  // The fake player's key: a refused admin check would put the settings (and the page size) back to their
  // defaults.
  storage->settings.edit().adminKey = QStringLiteral("bench");
  storage->settings.refresh();
  auto server = std::make_shared<ServerItem>();
  server->serverID = ServerItem::newId();
  server->serverName = QStringLiteral("Bench");
  server->serverIP = QStringLiteral("127.0.0.1");
  server->serverPort = wsPort;
  auto* link = r.find<WebsocketController>();
  link->currentServer.set(server);
  link->onCheckAndConnect(false);
  if (!QTest::qWaitFor([&] { return link->isConnected(); }, 10000))
    return std::fprintf(stderr, "no connection\n"), 1;

  auto* data = r.find<ServerDataController>();
  const LibraryControllers c{link, storage, r.find<LibraryDetailController>(), r.find<ArtistsController>(),
                             r.find<TabletMainController>()};
  LibraryDetailScreen screen(c, data);
  screen.resize(1280, 720);
  screen.show();
  if (!QTest::qWaitForWindowExposed(&screen)) return std::fprintf(stderr, "no window\n"), 1;
  openLibrary(LibraryRow{QStringLiteral("1"), QStringLiteral("Karaoke"), QStringLiteral("video")}, c);
  if (!QTest::qWaitFor([&] { return data->libraryItems().size() >= 100; }, 10000))
    return std::fprintf(stderr, "no first page\n"), 1;

  QObject watcher;
  if (qEnvironmentVariableIsSet("KR_BENCH_TRACE"))
    data->libraryItems.onChange(&watcher, [data](const MediaRows& rows) {
      std::fprintf(stderr, "rows %lld first %s last %s page %d/%d limit %d\n", qlonglong(rows.size()),
                   rows.isEmpty() ? "-" : qPrintable(rows.first()->id()),
                   rows.isEmpty() ? "-" : qPrintable(rows.last()->id()), data->currentPage(),
                   data->totalPage(), data->limitPageIndex());
    });
  MediaItemsView* view = screen.items()->view();
  g_rowCount = [view] { return view->model()->rowCount(); };
  QScrollBar* bar = view->verticalScrollBar();
  const int step = 37;  // pixels per frame: a brisk fling
  std::vector<double> frames;
  std::vector<double> appendStretches;
  std::vector<double> rssSamples;
  // The first page is drawn once before the scroll starts: that drawing is the page's display, not a frame
  // of the scroll, and is reported on its own.
  double firstDrawMs = 0;
  {
    QElapsedTimer clock;
    clock.start();
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    firstDrawMs = double(clock.nsecsElapsed()) / 1e6;
  }
  const double rssBefore = statusMb("VmRSS");
  int retries = 0;
  // Down to the end of the whole library: at the end of what is loaded the page asks for more (as a user's
  // scroll would); the wait for the player is not a frame.
  while (true) {
    if (bar->value() >= bar->maximum()) {
      if (int(data->libraryItems().size()) >= rows) break;
      // At the end of what is loaded: wait for the page on its way to lengthen the list; when none comes
      // (a request timed out), scroll back a little and on again, as a user would.
      const int end = bar->maximum();
      const std::optional<double> stretch =
          testing::longestUiStretchUntil([&] { return bar->maximum() > end; }, 8000);
      if (stretch) appendStretches.push_back(*stretch);
      if (!stretch) {
        if (++retries > 20)
          return std::fprintf(stderr, "paging stopped at %lld rows\n",
                              qlonglong(data->libraryItems().size())),
                 1;
        bar->setValue(end - 120);
      }
      continue;
    }
    frames.push_back(frame(bar, step, view->viewport()));
    if (frames.size() % 200 == 0) rssSamples.push_back(statusMb("VmRSS"));
  }
  const double rssAtEnd = statusMb("VmRSS");
  while (bar->value() > 0) {
    frames.push_back(frame(bar, -step, view->viewport()));
    if (frames.size() % 200 == 0) rssSamples.push_back(statusMb("VmRSS"));
  }

  {
    QSet<QString> ids;
    for (const MediaRowPtr& row : data->libraryItems()) ids.insert(row->id());
    std::printf("distinct ids %lld\n", qlonglong(ids.size()));
  }
  std::printf("rows %lld, page size 100, %zu frames of %d px at 1280x720 (%s)\n",
              qlonglong(data->libraryItems().size()), frames.size(), step,
              qPrintable(QGuiApplication::platformName()));
  std::printf("frame ms: median %.2f  p95 %.2f  p99 %.2f  max %.2f\n", percentile(frames, 0.5),
              percentile(frames, 0.95), percentile(frames, 0.99),
              *std::max_element(frames.begin(), frames.end()));
  std::printf("frame UI-thread CPU ms: median %.2f  p95 %.2f  p99 %.2f  max %.2f\n", percentile(g_cpuFrames, 0.5),
              percentile(g_cpuFrames, 0.95), percentile(g_cpuFrames, 0.99),
              *std::max_element(g_cpuFrames.begin(), g_cpuFrames.end()));
  std::printf("the first page drawn in %.2f ms\n", firstDrawMs);
  std::printf("a page arriving: longest UI stretch median %.2f  max %.2f ms (%zu pages)\n",
              percentile(appendStretches, 0.5),
              appendStretches.empty() ? 0.0 : *std::max_element(appendStretches.begin(), appendStretches.end()),
              appendStretches.size());
  std::printf("RSS MB: before %.1f  at the end %.1f  back at the top %.1f  peak %.1f\n", rssBefore, rssAtEnd,
              statusMb("VmRSS"), statusMb("VmHWM"));
  std::printf("RSS samples MB:");
  for (size_t i = 0; i < rssSamples.size(); i += std::max<size_t>(1, rssSamples.size() / 12))
    std::printf(" %.0f", rssSamples[i]);
  std::printf("\nrequests asked again after a time-out: %d", retries);
  std::printf("\npictures decoded %d, cache entries %d holding %.1f MB (budget %.1f MB)\n",
              ThumbImageCache::decodeCount(), ThumbImageCache::size(),
              double(ThumbImageCache::bytes()) / (1024.0 * 1024.0),
              double(ThumbImageCache::kByteBudget) / (1024.0 * 1024.0));
  Registry::instance().reset();
  player.terminate();
  player.waitForFinished(3000);
  return 0;
}
