/*
 * Times each audio chunk by passing its emission time through queues: into m_emitted, then on
 * sending into m_unwritten and m_unreceived, and out again when the socket has written enough
 * bytes or the peer gets a message. No identifier travels with a chunk, so the pairing rests on
 * every stage keeping the order. connectLink() has to succeed before startRecording(), since
 * chunks go to the client socket without a look at its state.
 */
#include "latency_probe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>

#include <chrono>

#include "audio_recorder_plugin.h"

namespace {

// Emission times are subtracted from this value, so both have to come from the steady clock.
qint64 nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Bytes a client frame of the payload takes on the wire: header, extended length, mask key, payload.
qint64 clientFrameSize(qint64 payload) {
  // A 512-byte chunk needs the two-byte extended length: 2 + 2 + 4 + 512 = 520 bytes.
  const qint64 extended = payload < 126 ? 0 : payload <= 0xFFFF ? 2 : 8;
  return 2 + extended + 4 + payload;
}

// Chunks closer together than this were cut from the same capture read.
constexpr qint64 kBurstGapNs = 1'000'000;

}  // namespace

bool LatencyProbe::waitFor(const std::function<bool()>& condition, int timeoutMs) {
  if (condition()) return true;
  const QDeadlineTimer deadline(timeoutMs);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (condition() || deadline.hasExpired()) loop.quit();
  });
  poll.start(5);
  loop.exec();
  // Asked once more, so that a condition met right at the deadline still counts.
  return condition();
}

LatencyProbe::LatencyProbe(QObject* parent)
    : QObject(parent), m_server(QStringLiteral("mic-latency"), QWebSocketServer::NonSecureMode) {
  connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
    while (QWebSocket* socket = m_server.nextPendingConnection()) {
      // Only one peer may feed frameReceived(); a second one would take entries that belong to the
      // first.
      if (m_peer) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      m_peer = socket;
      connect(m_peer, &QWebSocket::binaryMessageReceived, this, &LatencyProbe::frameReceived);
    }
  });
  connect(&m_client, &QWebSocket::bytesWritten, this, &LatencyProbe::bytesWritten);
}

LatencyProbe::~LatencyProbe() {
  // The listener captures this and writes to m_client, so the subscription ends first, then the
  // plug-in, and the socket last.
  m_subscription.cancel();
  m_plugin.reset();
  m_client.abort();
}

bool LatencyProbe::connectLink(QString& error) {
  if (!m_server.listen(QHostAddress::LocalHost, 0)) {
    error = QStringLiteral("cannot listen on 127.0.0.1: ") + m_server.errorString();
    return false;
  }
  m_client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_server.serverPort())));
  // The client's state alone does not show that the newConnection handler has set m_peer, so both
  // are awaited.
  if (!waitFor([this] { return m_client.state() == QAbstractSocket::ConnectedState && m_peer; }, 5000)) {
    error = QStringLiteral("the WebSocket link did not come up: ") + m_client.errorString();
    return false;
  }
  m_counting = true;  // the handshake's bytes are not frames
  return true;
}

bool LatencyProbe::startRecording(QString& error) {
  m_plugin = std::make_unique<AudioRecorderPlugin>(engine::messenger());
  // The signal and the stream listener are both in place before "start" is invoked, so the first
  // chunk is timed too.
  connect(m_plugin.get(), &AudioRecorderPlugin::chunkEmitted, this, &LatencyProbe::chunkEmitted);
  engine::StreamListener listener;
  listener.onEvent = [this](const QVariant& event) { sendChunk(event.toByteArray()); };
  listener.onError = [](const QString& code, const QString& message) {
    qWarning("capture error %s: %s", qPrintable(code), qPrintable(message));
  };
  m_subscription = engine::messenger().listen(QString::fromLatin1(AudioRecorderPlugin::kStreamChannel), {},
                                              std::move(listener));
  std::optional<engine::MethodResult> started;
  // 16000 mono samples of two bytes make 32000 bytes a second, so a 512-byte chunk holds 16 ms of
  // sound.
  const QVariantMap settings{{"encoder", "pcm16bits"}, {"sampleRate", 16000},    {"numChannels", 1},
                             {"bitRate", 128000},      {"autoGain", false},      {"echoCancel", false},
                             {"noiseSuppress", false}, {"streamBufferSize", 512}};
  engine::messenger().invokeMethod(QString::fromLatin1(AudioRecorderPlugin::kChannel),
                                   QStringLiteral("start"), settings,
                                   [&started](const engine::MethodResult& r) { started = r; });
  if (!waitFor([&] { return started.has_value(); }, 10000)) {
    error = QStringLiteral("the recorder did not answer start");
    return false;
  }
  if (!started->ok) {
    error = started->errorCode + QStringLiteral(": ") + started->errorMessage;
    return false;
  }
  return true;
}

void LatencyProbe::stopRecording() {
  bool stopped = false;
  engine::messenger().invokeMethod(QString::fromLatin1(AudioRecorderPlugin::kChannel), QStringLiteral("stop"),
                                   {}, [&stopped](const engine::MethodResult&) { stopped = true; });
  waitFor([&] { return stopped; }, 5000);
  // Let the frames still on their way arrive.
  waitFor([this] { return m_unwritten.empty() && m_unreceived.empty(); }, 2000);
}

void LatencyProbe::chunkEmitted(qint64 steadyClockNs, int) {
  // The gap is taken from the previous chunk, not from the burst's first: emissions at 0, 0.4, 0.8
  // and 16 ms give bursts of 3 and 1.
  if (m_result.burstSizes.isEmpty() || steadyClockNs - m_lastEmittedNs > kBurstGapNs)
    m_result.burstSizes.append(0);
  ++m_result.burstSizes.last();
  m_lastEmittedNs = steadyClockNs;
  m_emitted.push_back(steadyClockNs);
}

void LatencyProbe::sendChunk(const QByteArray& chunk) {
  if (m_emitted.empty()) return;  // cannot happen: every chunk is announced first
  const qint64 emitted = m_emitted.front();
  m_emitted.pop_front();
  m_result.wireBytesExpected += clientFrameSize(chunk.size());
  // Queued before the send, so that a bytesWritten arriving during it finds its entry. wireEnd is
  // cumulative: two 512-byte chunks end at 520 and 1040.
  m_unwritten.push_back({emitted, m_result.wireBytesExpected});
  m_unreceived.push_back(emitted);
  ++m_result.framesSent;
  m_client.sendBinaryMessage(chunk);
}

void LatencyProbe::bytesWritten(qint64 bytes) {
  if (!m_counting) return;
  const qint64 now = nowNs();
  m_result.wireBytesWritten += bytes;
  // One signal may cover several frames or part of one: at 1000 bytes written, the frame ending at
  // 520 is done and the one ending at 1040 stays.
  while (!m_unwritten.empty() && m_unwritten.front().wireEnd <= m_result.wireBytesWritten) {
    m_result.writtenNs.append(now - m_unwritten.front().emittedNs);
    m_unwritten.pop_front();
  }
}

void LatencyProbe::frameReceived() {
  const qint64 now = nowNs();
  if (m_unreceived.empty()) return;
  m_result.receivedNs.append(now - m_unreceived.front());
  m_unreceived.pop_front();
}
