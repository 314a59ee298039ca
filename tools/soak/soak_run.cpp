#include "soak_run.h"

#include "app.h"
#include "app_fixture.h"
#include "app_services.h"
#include "soak_fakes.h"

#include "core/helpers/command_builder.h"
#include "core/helpers/log.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "core/life_cycle_controller.h"
#include "data/models/server_item.h"
#include "data/my_storage_controller.h"
#include "features/player/playback_engine.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/thumb_image_cache.h"
#include "shell/page_table.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebSocket>

#include "video_libraries_plugin.h"
#include "video_output_plugin.h"
#include "web_view_plugin.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <malloc.h>

namespace korvane {

namespace {

constexpr const char* kMarkWord = "soakmark";
constexpr int kMarkEveryMs = 250;
constexpr int kPageEveryMs = 4000;
constexpr int kMicEveryMs = 20000;
constexpr int kMemoryEveryMs = 10000;
// The end: the chaos is over, then the link has this long to come back and carry one last command.
constexpr int kSettleLimitMs = 120000;
// A command handed over this shortly before the link was lost was on its way when the player ended the
// link: a fire-and-forget link loses it by nature (the protocol has no acknowledgement to resend on). A
// stalled UI thread notices the end that much later, so the longest stall widens the window.
constexpr qint64 kInFlightMs = 1000;
// The UI thread counts as stalled when it shows no sign of life for this long.
constexpr qint64 kStallReportMs = 2000;

// A "Vm...:" figure of this process in kB ("VmRSS", "VmHWM").
qint64 statusKb(const QByteArray& name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(name + ':'))
      return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
  }
  return -1;
}

// Least-squares slope of y over x.
double slope(const std::vector<std::pair<double, double>>& points) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double n = double(points.size());
  for (const auto& [x, y] : points) sx += x, sy += y, sxx += x * x, sxy += x * y;
  const double d = n * sxx - sx * sx;
  return n > 1 && d > 0 ? (n * sxy - sx * sy) / d : 0.0;
}

// What the allocator has handed out and not got back (small blocks in its arenas and large ones mapped on
// their own): unlike the resident size, not blurred by freed memory the allocator keeps.
qint64 heapInUseKb() {
  const struct mallinfo2 info = mallinfo2();
  return qint64((info.uordblks + info.hblkhd) / 1024);
}

// What the allocator holds from the system: its arenas (blocks in use and free ones it keeps) and the large
// blocks mapped on their own.
qint64 mallocHeldKb() {
  const struct mallinfo2 info = mallinfo2();
  return qint64((info.arena + info.hblkhd) / 1024);
}

QString socketState(const QWebSocket* socket) {
  if (!socket) return QStringLiteral("no socket");
  switch (socket->state()) {
    case QAbstractSocket::UnconnectedState:
      return QStringLiteral("unconnected");
    case QAbstractSocket::HostLookupState:
      return QStringLiteral("looking up");
    case QAbstractSocket::ConnectingState:
      return QStringLiteral("connecting");
    case QAbstractSocket::ConnectedState:
      return QStringLiteral("connected");
    case QAbstractSocket::BoundState:
      return QStringLiteral("bound");
    case QAbstractSocket::ClosingState:
      return QStringLiteral("closing");
    case QAbstractSocket::ListeningState:
      return QStringLiteral("listening");
  }
  return QStringLiteral("?");
}

// Warnings that the chaos causes on purpose, by category and text: the link going down and coming back,
// and frames the player garbled. Anything else is a finding.
struct Expected {
  const char* category;
  const char* pattern;
};
const Expected kExpected[] = {
    {"korvane.link", "^WS Attempt # failed: "},
    {"korvane.link", "^WS onError => "},
    {"korvane.link", "^🚨 Connection lost triggered"},
    {"korvane.link", "^🚨 \\[Heartbeat\\] No inbound traffic"},
    {"korvane.link", "^🚨 WS Connection Failed definitively"},
    {"korvane.link", "^🚨 TCP Write Pipe Broken detected"},
    {"korvane.link", "^WebSocket message error: "},
    {"korvane.link", "^Send failed => "},
    {"korvane.link", "^couldn't send data => "},
    // The soak's own platform: offscreen there is no GL, and the web engine's scene graph says so once
    // before it draws in software.
    {"default", "^No suitable graphics backend found"},
};

QString normalised(const QString& line) {
  static const QRegularExpression digits(QStringLiteral("\\d+"));
  QString out = line;
  out.replace(digits, QStringLiteral("#"));
  if (out.size() > 160) out = out.left(157) + QStringLiteral("...");
  return out;
}

}  // namespace

SoakRun::SoakRun(SoakOptions options, QObject* parent) : QObject(parent), m_options(std::move(options)) {
  m_markTimer.setInterval(kMarkEveryMs);
  connect(&m_markTimer, &QTimer::timeout, this, &SoakRun::sendMark);
  m_pageTimer.setInterval(kPageEveryMs);
  connect(&m_pageTimer, &QTimer::timeout, this, &SoakRun::stepPage);
  m_micTimer.setInterval(kMicEveryMs);
  connect(&m_micTimer, &QTimer::timeout, this, &SoakRun::switchMicrophone);
  m_memoryTimer.setInterval(kMemoryEveryMs);
  connect(&m_memoryTimer, &QTimer::timeout, this, &SoakRun::sampleMemory);
  m_endTimer.setSingleShot(true);
  connect(&m_endTimer, &QTimer::timeout, this, &SoakRun::beginSettling);
  m_settleTimer.setInterval(500);
  connect(&m_settleTimer, &QTimer::timeout, this, &SoakRun::settleTick);
  m_heartbeat.setInterval(100);
  connect(&m_heartbeat, &QTimer::timeout, this, [this] { m_aliveAtMs = m_clock.elapsed(); });
}

SoakRun::~SoakRun() {
  m_watching = false;
  if (m_watchdog.joinable()) m_watchdog.join();
  if (m_logObserver) log::removeObserver(m_logObserver);
}

QString SoakRun::clock(qint64 ms) const {
  return QStringLiteral("%1:%2.%3")
      .arg(ms / 60000, 2, 10, QLatin1Char('0'))
      .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
      .arg((ms / 100) % 10);
}

WebsocketController* SoakRun::link() const { return Registry::instance().find<WebsocketController>(); }

void SoakRun::onLogLine(int type, const QString& category, const QString& line) {
  if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg) return;
  const QString key = category + QStringLiteral(": ") + normalised(line);
  for (const Expected& e : kExpected) {
    if (category != QLatin1String(e.category)) continue;
    if (QRegularExpression(QString::fromUtf8(e.pattern)).match(normalised(line)).hasMatch()) {
      ++m_expectedWarnings[key];
      return;
    }
  }
  ++m_unexpectedWarnings[key];
}

namespace {

// With a log folder: every line into app.log (redacted as the remote's own handler does it), and on to
// that handler, which prints it and tells the observers, for warnings only.
struct FileLog {
  QMutex mutex;
  QFile file;
  QElapsedTimer clock;
  QtMessageHandler next = nullptr;
};
FileLog* g_fileLog = nullptr;

void fileLogHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  FileLog& log = *g_fileLog;
  {
    QMutexLocker lock(&log.mutex);
    const qint64 ms = log.clock.elapsed();
    const QString line = QStringLiteral("%1.%2 [%3] %4\n")
                             .arg(ms / 1000, 5)
                             .arg(ms % 1000, 3, 10, QLatin1Char('0'))
                             .arg(QString::fromUtf8(context.category ? context.category : "default"),
                                  korvane::log::redact(message));
    log.file.write(line.toUtf8());
    if (type != QtInfoMsg && type != QtDebugMsg) log.file.flush();
  }
  if (type != QtInfoMsg && type != QtDebugMsg && log.next) log.next(type, context, message);
}

}  // namespace

bool SoakRun::setUp() {
  log::install();
  if (!m_options.logDirectory.isEmpty()) {
    QDir().mkpath(m_options.logDirectory);
    g_fileLog = new FileLog;  // lives for the process: Qt may log during shutdown
    g_fileLog->file.setFileName(QDir(m_options.logDirectory).filePath(QStringLiteral("app.log")));
    if (!g_fileLog->file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::fprintf(stderr, "soak: cannot write %s\n", qPrintable(g_fileLog->file.fileName()));
      return false;
    }
    g_fileLog->clock.start();
    g_fileLog->next = qInstallMessageHandler(fileLogHandler);
  }
  m_logObserver = log::addObserver([this](QtMsgType type, const QString& category, const QString& line) {
    onLogLine(int(type), category, line);
  });

  auto storeDir = new QTemporaryDir;  // lives for the process: the store writes into it until the end
  MyStorageController* storage = testing::startAppServices(storeDir->path());
  if (!storage || !storage->isReady()) {
    std::fprintf(stderr, "soak: the store did not open\n");
    return false;
  }
  Registry& registry = Registry::instance();
  registry.lazyPut<LifeCycleController>();
  (void)registry.find<LifeCycleController>();

  m_fake = std::make_unique<FakePlayerProcess>();
  connect(m_fake.get(), &FakePlayerProcess::chaos, this, &SoakRun::onChaos);
  connect(m_fake.get(), &FakePlayerProcess::marked, this, &SoakRun::onMarked);
  connect(m_fake.get(), &FakePlayerProcess::ended, this, [this](int code) {
    m_fakeEnded = true;
    std::printf("[%s] the fake player ended with exit code %d\n", qPrintable(clock(m_clock.elapsed())), code);
    std::fflush(stdout);
  });
  const QStringList arguments = {QStringLiteral("--host"),          QStringLiteral("127.0.0.1"),
                                 QStringLiteral("--ws-port"),       QStringLiteral("0"),
                                 QStringLiteral("--web-port"),      QStringLiteral("0"),
                                 QStringLiteral("--name"),          QStringLiteral("Soak Player"),
                                 QStringLiteral("--admin-key"),     storage->settings().adminKey,
                                 QStringLiteral("--chaos"),         QString::number(m_options.seed),
                                 QStringLiteral("--chaos-seconds"), QString::number(m_options.minutes * 60),
                                 QStringLiteral("--mark"),          QString::fromLatin1(kMarkWord)};
  const QString fakeLog = m_options.logDirectory.isEmpty()
                              ? QString()
                              : QDir(m_options.logDirectory).filePath(QStringLiteral("fake-player.log"));
  if (!m_fake->start(m_options.fakePlayerProgram, arguments, 10000, fakeLog)) {
    std::fprintf(stderr, "soak: %s\n", qPrintable(m_fake->errorString()));
    return false;
  }

  // The player as a user would have saved it, and the web port the probe asks.
  storage->settings.edit().tvmodePort = QString::number(m_fake->webPort());
  storage->settings.refresh();
  auto player = std::make_shared<ServerItem>();
  player->serverID = ServerItem::newId();
  player->serverName = QStringLiteral("Soak Player");
  player->serverIP = QStringLiteral("127.0.0.1");
  player->serverPort = QString::number(m_fake->wsPort());
  player->isMatched = true;
  storage->serverList.edit().servers.append(player);
  storage->serverList.refresh();
  storage->storeServerList();
  return true;
}

void SoakRun::connectLink() {
  WebsocketController* current = link();
  if (current == m_link) return;
  m_link = current;
  if (!current) return;
  connect(current, &WebsocketController::linkUp, this, [this] {
    ++m_linkUps;
    m_lastUpMs = m_clock.elapsed();
    m_linkEvents.push_back({m_lastUpMs, true});
  });
  connect(current, &WebsocketController::linkLost, this, [this] {
    m_linkEvents.push_back({m_clock.elapsed(), false});
  });
  connect(current, &WebsocketController::loggedOut, this, [this] {
    m_linkEvents.push_back({m_clock.elapsed(), false});
  });
}

QString SoakRun::describeLink() const {
  WebsocketController* current = link();
  if (!current) return QStringLiteral("no link controller");
  QString text = QStringLiteral("connected=%1 connecting=%2 socket=%3")
                     .arg(current->isConnected() ? "yes" : "no", current->isConnecting() ? "yes" : "no",
                          socketState(current->channel()));
  if (QWebSocket* socket = current->channel())
    text += QStringLiteral(" unsent=%1B").arg(socket->bytesToWrite());
  if (m_lastUpMs >= 0)
    text += QStringLiteral(" up-for=%1s").arg((m_clock.elapsed() - m_lastUpMs) / 1000.0, 0, 'f', 1);
  if (!m_chaosEvents.empty()) {
    const ChaosEvent& last = m_chaosEvents.back();
    text += QStringLiteral(" last-chaos=%1 %2s before")
                .arg(last.kind)
                .arg((m_clock.elapsed() - last.atMs) / 1000.0, 0, 'f', 1);
  }
  return text;
}

void SoakRun::sendMark() {
  connectLink();
  WebsocketController* current = link();
  // Commands go out only while the link is up: one sent while it is down turns the page to the connection
  // page, and is dropped by design.
  if (!current || !current->isConnected()) return;
  handOver(current, m_nextMark++);
}

void SoakRun::handOver(WebsocketController* current, int mark) {
  const QString command = cmd::fill(u"{'soakmark': %1}", {cmd::Arg::number(mark)});
  const QString state = describeLink();
  if (!current->sendCommandToPlayer(command)) {
    ++m_notHanded;
    return;
  }
  if (size_t(mark) >= m_handedMarks.size()) m_handedMarks.resize(size_t(mark) + 1024);
  m_handedMarks[size_t(mark)] = true;
  ++m_handedCount;
  m_pending[mark] = Sent{m_clock.elapsed(), state};
}

void SoakRun::stepPage() {
  connectLink();
  // A user dismisses what a dialog says before going on.
  Overlay::instance().closeAllDialogs();
  const std::vector<PageRow>& rows = pageTable();
  if (rows.empty()) return;
  for (size_t tries = 0; tries < rows.size(); ++tries) {
    const PageRow& row = rows[size_t(m_pageRow) % rows.size()];
    ++m_pageRow;
    if (!row.build) continue;
    if (auto* tablet = Registry::instance().find<TabletMainController>()) {
      tablet->setSelectedMenuIndex(row.id);
      ++m_pagesShown;
    }
    return;
  }
}

void SoakRun::switchMicrophone() {
  connectLink();
  WebsocketController* current = link();
  if (!current) return;
  ++m_micSwitches;
  if (current->isMicOn()) {
    current->stopMicStream();
    current->isMicOn.set(false);
    return;
  }
  QPointer<WebsocketController> guard(current);
  current->startMicStream([this, guard](bool started) {
    if (!guard || !started) return;
    ++m_micStarts;
    guard->isMicOn.set(true);
  });
}

SoakRun::MemorySample SoakRun::takeSample(qint64 atMs) {
  MemorySample sample;
  sample.atMs = atMs;
  sample.residentKb = statusKb("VmRSS");
  sample.heapKb = heapInUseKb();
  sample.mallocHeldKb = mallocHeldKb();
  sample.anonKb = statusKb("RssAnon");
  sample.fileKb = statusKb("RssFile");
  sample.shmemKb = statusKb("RssShmem");
  return sample;
}

void SoakRun::sampleMemory() {
  const qint64 now = m_clock.elapsed();
  m_memory.push_back(takeSample(now));
  const qint64 warmupMs = qint64(m_options.warmupMinutes) * 60000;
  if (m_warmupRssKb < 0 && now >= warmupMs) {
    m_warmupRssKb = m_memory.back().residentKb;
    m_warmupHeapKb = m_memory.back().heapKb;
    m_warmupAtMs = now;
    printMemory("after warm-up");
    m_nextReportMinute = m_options.warmupMinutes + m_options.reportEveryMinutes;
  } else if (m_warmupRssKb >= 0 && now >= qint64(m_nextReportMinute) * 60000) {
    printMemory("periodic");
    m_nextReportMinute += m_options.reportEveryMinutes;
  }
}

void SoakRun::printMemory(const char* when) {
  const qint64 now = m_clock.elapsed();
  const MemorySample last = m_memory.empty() ? takeSample(now) : m_memory.back();
  QString line = QStringLiteral("[%1] VmRSS %2 MB, heap in use %3 MB (%4)")
                     .arg(clock(now))
                     .arg(last.residentKb / 1024.0, 0, 'f', 1)
                     .arg(last.heapKb / 1024.0, 0, 'f', 1)
                     .arg(when);
  if (m_warmupRssKb >= 0 && now > m_warmupAtMs) {
    const double hours = (now - m_warmupAtMs) / 3600000.0;
    line += QStringLiteral(", since warm-up %1 MB/h resident, %2 MB/h heap")
                .arg((last.residentKb - m_warmupRssKb) / 1024.0 / hours, 0, 'f', 1)
                .arg((last.heapKb - m_warmupHeapKb) / 1024.0 / hours, 0, 'f', 1);
  }
  line += QStringLiteral(", %1 pictures cached, %2 widgets, %3 objects under the window")
              .arg(ThumbImageCache::size())
              .arg(QApplication::allWidgets().size())
              .arg(m_root ? m_root->findChildren<QObject*>().size() : 0);
  line += QStringLiteral(", %1 reconnects, %2 commands handed over, %3 received")
              .arg(qMax(0, m_linkUps - 1))
              .arg(m_handedCount)
              .arg(m_receivedCount);
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

void SoakRun::onMarked(const QString& frame) {
  static const QRegularExpression number(QStringLiteral("soakmark'?\\s*:\\s*(\\d+)"));
  const QRegularExpressionMatch match = number.match(frame);
  if (!match.hasMatch()) return;
  const int mark = match.captured(1).toInt();
  if (mark < 0) return;
  if (size_t(mark) >= m_receivedMarks.size()) m_receivedMarks.resize(size_t(mark) + 1024);
  if (m_receivedMarks[size_t(mark)]) {
    ++m_duplicates;
    return;
  }
  m_receivedMarks[size_t(mark)] = true;
  if (size_t(mark) < m_handedMarks.size() && m_handedMarks[size_t(mark)]) {
    ++m_receivedCount;
    m_pending.erase(mark);
  } else {
    ++m_unexpectedArrivals;
  }
}

void SoakRun::onChaos(const QString& kind) {
  if (kind == QLatin1String("over")) {
    m_chaosOver = true;
    return;
  }
  m_chaosEvents.push_back({m_clock.elapsed(), kind});
  ++m_chaosCounts[kind];
}

void SoakRun::beginSettling() {
  m_markTimer.stop();
  m_pageTimer.stop();
  m_micTimer.stop();
  if (WebsocketController* current = link(); current && current->isMicOn()) {
    current->stopMicStream();
    current->isMicOn.set(false);
  }
  m_settling = true;
  m_settleStartMs = m_clock.elapsed();
  std::printf("[%s] sending stops; waiting for the chaos to end and the link to carry one last command\n",
              qPrintable(clock(m_settleStartMs)));
  std::fflush(stdout);
  m_settleTimer.start();
}

void SoakRun::settleTick() {
  connectLink();
  if (m_clock.elapsed() - m_settleStartMs > kSettleLimitMs) {
    finish();
    return;
  }
  if (m_finalMark && size_t(m_finalMark) < m_receivedMarks.size() && m_receivedMarks[size_t(m_finalMark)]) {
    m_settled = true;
    // Stragglers behind the last command cannot exist on one socket; the wait only lets the output
    // reader catch up.
    QTimer::singleShot(1000, this, &SoakRun::finish);
    m_settleTimer.stop();
    return;
  }
  if (!m_chaosOver) return;
  WebsocketController* current = link();
  if (!current || !current->isConnected()) return;
  // One last command after the chaos; sent again (a new number) if the link it went on was lost.
  const auto last = m_pending.find(m_finalMark);
  if (m_finalMark && last != m_pending.end() && m_clock.elapsed() - last->second.atMs < 5000) return;
  m_finalMark = m_nextMark++;
  handOver(current, m_finalMark);
}

void SoakRun::finish() {
  m_settleTimer.stop();
  if (m_loop) m_loop->quit();
}

int SoakRun::run() {
  m_clock.start();
  if (!setUp()) return 2;

  // The network as the connectivity plug-in reports it: Ethernet, told as soon as the link listens (so it
  // connects to the saved player by itself), and a device address on loopback for the connection page's
  // scan, which therefore asks 127.0.0.1-254 only.
  testing::FakeConnectivity connectivity({QStringLiteral("ethernet")});
  connectivity.setDeliverOnListen(true);
  connectivity.setAddress(QStringLiteral("127.0.0.1"));
  soak::FakeMicrophone microphone;
  // The host's plug-ins that need nothing this machine lacks; the playback engine plays into no audio
  // device (there is none).
  PlaybackEngineOptions::current().audioOutput = QStringLiteral("null");
  VideoLibrariesPlugin videoLibraries(engine::messenger());
  VideoOutputPlugin videoOutput(engine::messenger());
  WebViewPlugin webView(engine::messenger());

  // The window as the host shows it.
  m_root = new MyApp;
  m_root->resize(1280, 720);
  m_root->show();
  connectLink();

  m_aliveAtMs = m_clock.elapsed();
  m_watching = true;
  m_watchdog = std::thread([this] {
    while (m_watching) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const qint64 stall = m_clock.elapsed() - m_aliveAtMs;
      if (stall > m_longestStallMs) m_longestStallMs = stall;
    }
  });

  std::printf("soak: %d min, seed %u, fake player pid %lld on ws %u / web %u\n", m_options.minutes,
              m_options.seed, m_fake->processId(), m_fake->wsPort(), m_fake->webPort());
  std::fflush(stdout);

  m_heartbeat.start();
  m_markTimer.start();
  m_pageTimer.start();
  m_micTimer.start();
  m_memoryTimer.start();
  m_endTimer.start(m_options.minutes * 60000);

  QEventLoop loop;
  m_loop = &loop;
  loop.exec();
  m_loop = nullptr;

  m_memoryTimer.stop();
  m_heartbeat.stop();
  m_watching = false;
  if (m_watchdog.joinable()) m_watchdog.join();
  sampleMemory();
  const int code = report();

  delete m_root;
  m_root = nullptr;
  m_fake->stop();
  return code;
}

int SoakRun::report() const {
  const qint64 end = m_clock.elapsed();
  int faults = 0;
  // Every memory sample, for a closer look than the fits.
  if (!m_options.logDirectory.isEmpty()) {
    QFile csv(QDir(m_options.logDirectory).filePath(QStringLiteral("memory.csv")));
    if (csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      csv.write("seconds,rss_kb,heap_kb,malloc_held_kb,anon_kb,file_kb,shmem_kb\n");
      for (const MemorySample& m : m_memory)
        csv.write(QStringLiteral("%1,%2,%3,%4,%5,%6,%7\n")
                      .arg(m.atMs / 1000.0, 0, 'f', 1)
                      .arg(m.residentKb)
                      .arg(m.heapKb)
                      .arg(m.mallocHeldKb)
                      .arg(m.anonKb)
                      .arg(m.fileKb)
                      .arg(m.shmemKb)
                      .toLatin1());
    }
  }
  std::printf("\n==== soak report: %.1f min, seed %u ====\n", end / 60000.0, m_options.seed);

  // Memory: the figures after the warm-up and at the end, and the least-squares slope over every sample
  // taken after the warm-up (steadier than two points).
  if (m_warmupRssKb >= 0 && !m_memory.empty()) {
    const MemorySample& last = m_memory.back();
    std::vector<std::pair<double, double>> resident;
    std::vector<std::pair<double, double>> heap;
    for (const MemorySample& sample : m_memory) {
      if (sample.atMs < m_warmupAtMs) continue;
      resident.emplace_back(sample.atMs / 3600000.0, sample.residentKb / 1024.0);
      heap.emplace_back(sample.atMs / 3600000.0, sample.heapKb / 1024.0);
    }
    const double hours = (last.atMs - m_warmupAtMs) / 3600000.0;
    const auto perHour = [hours](qint64 fromKb, qint64 toKb) {
      return hours > 0 ? (toKb - fromKb) / 1024.0 / hours : 0.0;
    };
    std::printf(
        "VmRSS: %.1f MB after warm-up (%s), %.1f MB at the end; growth %.1f MB/h (end - warm-up), "
        "%.1f MB/h (fit over %zu samples); peak (VmHWM) %.1f MB\n",
        m_warmupRssKb / 1024.0, qPrintable(clock(m_warmupAtMs)), last.residentKb / 1024.0,
        perHour(m_warmupRssKb, last.residentKb), slope(resident), resident.size(),
        statusKb("VmHWM") / 1024.0);
    // Where the resident size grows: the allocator's holding beside the heap in use tells freed memory it
    // keeps; anonymous pages beyond it are other allocators' (the web engine's own, thread stacks).
    {
      std::vector<std::pair<double, double>> held, anon, file, shmem, outside;
      const MemorySample* first = nullptr;
      for (const MemorySample& sample : m_memory) {
        if (sample.atMs < m_warmupAtMs) continue;
        if (!first) first = &sample;
        const double at = sample.atMs / 3600000.0;
        held.emplace_back(at, sample.mallocHeldKb / 1024.0);
        anon.emplace_back(at, sample.anonKb / 1024.0);
        file.emplace_back(at, sample.fileKb / 1024.0);
        shmem.emplace_back(at, sample.shmemKb / 1024.0);
        outside.emplace_back(at, (sample.anonKb - sample.mallocHeldKb) / 1024.0);
      }
      if (first) {
        std::printf(
            "resident by kind (after warm-up -> end, fit): held by malloc %.1f -> %.1f MB (%.1f MB/h), "
            "anonymous %.1f -> %.1f MB (%.1f MB/h), of it outside malloc %.1f -> %.1f MB (%.1f MB/h), "
            "mapped files %.1f -> %.1f MB (%.1f MB/h), shared memory %.1f -> %.1f MB (%.1f MB/h)\n",
            first->mallocHeldKb / 1024.0, last.mallocHeldKb / 1024.0, slope(held), first->anonKb / 1024.0,
            last.anonKb / 1024.0, slope(anon), (first->anonKb - first->mallocHeldKb) / 1024.0,
            (last.anonKb - last.mallocHeldKb) / 1024.0, slope(outside), first->fileKb / 1024.0,
            last.fileKb / 1024.0, slope(file), first->shmemKb / 1024.0, last.shmemKb / 1024.0, slope(shmem));
      }
    }
    const std::vector<std::pair<double, double>> laterHeap(heap.begin() + std::ptrdiff_t(heap.size() / 2),
                                                           heap.end());
    const double heapSlope = slope(heap);
    const double laterSlope = slope(laterHeap);
    std::printf(
        "heap in use: %.1f MB after warm-up, %.1f MB at the end; growth %.1f MB/h (end - warm-up), "
        "%.1f MB/h (fit), %.1f MB/h (fit over the later half)\n",
        m_warmupHeapKb / 1024.0, last.heapKb / 1024.0, perHour(m_warmupHeapKb, last.heapKb), heapSlope,
        laterSlope);
    // The heap keeps growing when the line over every sample after the warm-up climbs faster than the
    // bound, and the line over the later half does too: a cache filling up to its cap climbs early and
    // then levels off, a leak climbs in both.
    // The bound (3 MB/h by default): the remote stays open through an evening or a venue's whole day, and
    // twelve hours at 3 MB/h stay under 40 MB, about the heap the app holds after its warm-up. The heap
    // swings by some MB with the page shown (41 to 49 MB in an hour's run), which moves a line fitted over
    // an hour of samples by well under 1 MB/h, so the swing alone does not reach the bound; a leak of one
    // page's widgets every few page changes does, within the hour.
    const double limit = m_options.heapSlopeLimitMbPerHour;
    if (hours * 60 < m_options.judgeAfterMinutes) {
      std::printf("heap: %.1f min after the warm-up, too short to judge (at least %d min)\n", hours * 60,
                  m_options.judgeAfterMinutes);
    } else if (heapSlope > limit && laterSlope > limit) {
      std::printf(
          "FAULT: the heap keeps growing after the warm-up: %.1f MB/h (later half %.1f MB/h), "
          "bound %.1f MB/h\n",
          heapSlope, laterSlope, limit);
      ++faults;
    } else {
      std::printf("heap: within the bound of %.1f MB/h\n", limit);
    }
  } else {
    std::printf("VmRSS: the run was shorter than the warm-up\n");
  }

  std::printf(
      "reconnects: %d (link up %d times, lost %d times)\n", qMax(0, m_linkUps - 1), m_linkUps,
      int(std::count_if(m_linkEvents.begin(), m_linkEvents.end(), [](const LinkEvent& e) { return !e.up; })));
  std::printf("pages shown: %d, microphone switched %d times (%d starts)\n", m_pagesShown, m_micSwitches,
              m_micStarts);

  QStringList kinds;
  for (auto it = m_chaosCounts.constBegin(); it != m_chaosCounts.constEnd(); ++it)
    kinds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
  std::printf("chaos: %s%s\n", kinds.isEmpty() ? "none" : qPrintable(kinds.join(", ")),
              m_chaosOver ? "" : " (the chaos never reported its end)");

  // Commands: every one handed to the link should have reached the player.
  // The first link loss at or after a moment, in ms after it (-1: none).
  const auto lostAfter = [this](qint64 atMs) -> qint64 {
    for (const LinkEvent& e : m_linkEvents)
      if (e.atMs >= atMs && !e.up) return e.atMs - atMs;
    return -1;
  };
  const qint64 inFlightMs = kInFlightMs + m_longestStallMs;
  const int lost = int(m_pending.size());
  int inFlight = 0;
  for (const auto& [mark, sent] : m_pending) {
    const qint64 after = lostAfter(sent.atMs);
    if (after >= 0 && after <= inFlightMs) ++inFlight;
  }
  std::printf(
      "commands: %d handed to the link, %d received by the player, %d lost (%d of them in flight when "
      "the link ended, lost within %lld ms), %d received twice, %d received without being handed over; "
      "%d refused by the link\n",
      m_handedCount, m_receivedCount, lost, inFlight, inFlightMs, m_duplicates, m_unexpectedArrivals,
      m_notHanded);
  for (const auto& [mark, sent] : m_pending) {
    const qint64 after = lostAfter(sent.atMs);
    const bool flying = after >= 0 && after <= inFlightMs;
    const QString tail = after >= 0 ? QStringLiteral("; link lost %1 ms later").arg(after)
                                    : QStringLiteral("; link not lost after it");
    std::printf("  %s #%d at %s: %s%s\n", flying ? "in flight" : "LOST     ", mark,
                qPrintable(clock(sent.atMs)), qPrintable(sent.linkState), qPrintable(tail));
  }
  faults += (lost - inFlight) + m_duplicates + m_unexpectedArrivals;

  if (!m_settled) {
    std::printf("FAULT: the link did not carry a command within %d s after the chaos ended\n",
                kSettleLimitMs / 1000);
    ++faults;
  }
  if (m_fakeEnded) {
    std::printf("FAULT: the fake player ended during the run\n");
    ++faults;
  }
  std::printf("UI thread: longest stall %.1f s\n", m_longestStallMs / 1000.0);
  if (m_longestStallMs > kStallReportMs) {
    std::printf("FAULT: the UI thread stalled for more than %.1f s\n", kStallReportMs / 1000.0);
    ++faults;
  }

  int expected = 0;
  for (int count : m_expectedWarnings) expected += count;
  std::printf("warnings: %d expected from the chaos (%lld kinds)", expected,
              qint64(m_expectedWarnings.size()));
  int unexpected = 0;
  for (int count : m_unexpectedWarnings) unexpected += count;
  std::printf(", %d beyond them\n", unexpected);
  for (auto it = m_expectedWarnings.constBegin(); it != m_expectedWarnings.constEnd(); ++it)
    std::printf("  expected %5d x %s\n", it.value(), qPrintable(it.key()));
  for (auto it = m_unexpectedWarnings.constBegin(); it != m_unexpectedWarnings.constEnd(); ++it)
    std::printf("  BEYOND   %5d x %s\n", it.value(), qPrintable(it.key()));
  faults += unexpected;

  std::printf("==== %s ====\n", faults == 0 ? "clean" : "faults found");
  std::fflush(stdout);
  return faults == 0 ? 0 : 1;
}

}  // namespace korvane
