/*
 * Measures the app's microphone stream against a fake player in the same process: how long a chunk
 * takes to arrive, how old its last sample is by then, and the CPU time used. setUp() has to
 * succeed before run(), which can then be repeated with or without the page. Recorder signals fill
 * m_inFlight and m_origins, each arriving frame is paired with the oldest chunk in flight, and
 * run() works out the capture latencies once the measuring is over.
 */
#include "page_probe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "app_fixture.h"
#include "audio_recorder_plugin.h"
#include "core/constants/channels.h"
#include "fake_player.h"
#include "features/remote/websocket_controller.h"
#include "features/sing/mic_button.h"
#include "features/sing/singscreen.h"
#include "latency_probe.h"

using namespace korvane;

namespace {

qint64 nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// User and system time of all threads of the process. The fake player's work is in it too, so the
// difference between two runs says more about the page than either figure alone.
double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

constexpr qint64 kBytesPerSecond = 16000 * 2;

}  // namespace

PageProbe::PageProbe() = default;

PageProbe::~PageProbe() {
  // The recorder was built on the messenger, so it goes before the messenger is cleared. m_player
  // is still null when setUp() never ran.
  m_recorder.reset();
  Registry::instance().reset();
  if (m_player) m_player->stop();
  engine::messenger().clear();
}

bool PageProbe::setUp(QString& error) {
  m_connectivity = std::make_unique<testing::FakeConnectivity>();
  engine::messenger().setMethodHandler(channels::kPermissions,
                                       [](const QString&, const QVariant&, const engine::MethodReply& reply) {
                                         reply.success(QStringLiteral("granted"));
                                       });
  m_player = std::make_unique<FakePlayer>();
  m_player->setHost(QStringLiteral("127.0.0.1"));
  // Port 0 lets the system choose; the real numbers are read back from the player after start().
  m_player->setWsPort(0);
  m_player->setWebPort(0);
  if (!m_player->start()) {
    error = QStringLiteral("the fake player did not start: ") + m_player->errorString();
    return false;
  }
  connect(m_player.get(), &FakePlayer::binaryFrameReceived, this, &PageProbe::frameReceived);
  m_storage = testing::startAppServices(m_dir.path());
  m_storage->settings.edit().tvmodePort = QString::number(m_player->webPort());
  m_storage->settings.refresh();
  // The player takes over the key the app holds, before the link connects: a refused admin check
  // would put the settings, the web port included, back to their defaults.
  m_player->setAdminKey(m_storage->settings().adminKey);
  auto item = std::make_shared<ServerItem>();
  item->serverID = ServerItem::newId();
  item->serverName = QStringLiteral("Fake Player");
  item->serverIP = QStringLiteral("127.0.0.1");
  item->serverPort = QString::number(m_player->wsPort());
  item->isMatched = true;
  m_link = Registry::instance().find<WebsocketController>();
  m_link->currentServer.set(item);
  m_link->onCheckAndConnect(true);
  if (!LatencyProbe::waitFor([this] { return m_link->isConnected(); }, 10000)) {
    error = QStringLiteral("the link to the fake player did not come up");
    return false;
  }
  // The probe never starts this recorder itself; the link or the page does, and the probe listens
  // to its signals.
  m_recorder = std::make_unique<AudioRecorderPlugin>(engine::messenger());
  connect(m_recorder.get(), &AudioRecorderPlugin::chunkEmitted, this, &PageProbe::chunkEmitted);
  connect(m_recorder.get(), &AudioRecorderPlugin::captureRead, this,
          [this](qint64 ns, qint64 processed, int) { captureRead(ns, processed); });
  return true;
}

void PageProbe::chunkEmitted(qint64 steadyClockNs, int bytes) {
  m_streamBytes += bytes;
  // Stores where the chunk ends in the stream, in microseconds: with 512-byte chunks the third
  // ends at 1536 bytes, which is 48000 µs.
  m_inFlight.push_back({steadyClockNs, m_streamBytes * 1'000'000 / kBytesPerSecond});
}

void PageProbe::captureRead(qint64 steadyClockNs, qint64 processedUSecs) {
  // A negative value is no clock reading. If no other kind comes, m_origins stays empty and
  // clockKnown is not set.
  if (processedUSecs < 0) return;
  m_lastProcessedUs = processedUSecs;
  // The input has taken in processedUSecs of sound by now: its first sample was captured that long ago.
  if (m_measuring) m_origins.append(steadyClockNs - processedUSecs * 1000);
}

void PageProbe::frameReceived() {
  const qint64 now = nowNs();
  if (m_inFlight.empty()) return;
  const Sent sent = m_inFlight.front();
  m_inFlight.pop_front();
  // The entry is already popped by now, during warm-up as well; otherwise later frames would be
  // paired with the times of older chunks.
  if (!m_measuring || !m_result) return;
  m_result->chunkToFrameNs.append(now - sent.emittedNs);
  // Kept for later, because the stream's origin is only settled at the end of the run.
  m_arrived.append({now, sent.audioEndUs});
}

bool PageProbe::run(bool withPage, int seconds, int warmUpMs, Result& result, QString& error) {
  // Stream positions count from the start of a recording, so nothing of an earlier run may remain.
  // The -1 below stands for no clock reading yet.
  m_inFlight.clear();
  m_streamBytes = 0;
  m_lastProcessedUs = -1;
  m_origins.clear();
  m_arrived.clear();
  m_result = &result;
  std::unique_ptr<SingScreen> page;
  if (withPage) {
    page = std::make_unique<SingScreen>(m_link, m_storage, Registry::instance().find<TabletMainController>());
    page->resize(1280, 800);
    page->show();
    page->micButton()->click();
  } else {
    // The callback sets isMicOn itself, so the wait below serves both ways of starting.
    m_link->startMicStream([this](bool started) { m_link->isMicOn.set(started); });
  }
  if (!LatencyProbe::waitFor([this] { return m_link->isMicOn(); }, 10000)) {
    error = QStringLiteral("the microphone did not go on air");
    return false;
  }
  const QDeadlineTimer warm(warmUpMs);
  LatencyProbe::waitFor([&] { return warm.hasExpired(); }, warmUpMs + 1000);
  // The byte count and the input's clock have been running since before the warm-up, so the
  // figures are differences from the values taken here.
  m_measuring = true;
  const qint64 startBytes = m_streamBytes;
  const qint64 startProcessedUs = m_lastProcessedUs;
  const qint64 startNs = nowNs();
  const double startCpu = cpuSeconds();
  const QDeadlineTimer end(seconds * 1000);
  LatencyProbe::waitFor([&] { return end.hasExpired(); }, seconds * 1000 + 1000);
  // CPU time over wall time: 1.5 s of CPU in 30 s gives 5 %. Several busy threads can take it
  // above 100.
  result.cpuPercent = (cpuSeconds() - startCpu) / (double(nowNs() - startNs) / 1e9) * 100.0;
  result.seconds = double(nowNs() - startNs) / 1e9;
  result.deliveredSeconds = double(m_streamBytes - startBytes) / kBytesPerSecond;
  // Without a clock reading before the measured stretch, inputSeconds stays as the caller passed
  // it.
  if (startProcessedUs >= 0) result.inputSeconds = double(m_lastProcessedUs - startProcessedUs) / 1e6;
  m_measuring = false;
  // The input's clock wobbles from read to read (it interpolates); the median estimate of where the
  // stream began stands for the run.
  if (!m_origins.isEmpty()) {
    std::sort(m_origins.begin(), m_origins.end());
    const qint64 origin = m_origins.at(m_origins.size() / 2);
    result.clockKnown = true;
    // The origin plus the chunk's end is when its last sample was captured: with an origin at 1000
    // ms, a chunk ending at 48 ms and received at 1060 ms took 12 ms.
    for (const Arrived& a : std::as_const(m_arrived))
      result.capturedToFrameNs.append(a.receivedNs - (origin + a.audioEndUs * 1000));
  }
  if (withPage) {
    page->micButton()->click();
  } else {
    m_link->stopMicStream([this] { m_link->isMicOn.set(false); });
  }
  // The recorder has to be idle as well, so that a following run begins a new recording with its
  // own origin.
  LatencyProbe::waitFor([this] { return !m_link->isMicOn() && !m_recorder->isRecording(); }, 5000);
  page.reset();
  m_result = nullptr;
  return true;
}
