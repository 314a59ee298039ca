/*
 * Runs one capture at a time as a chain of asynchronous calls: start() asks for the permission, a
 * granted answer opens the event subscription, and then the recorder is told to start. Chunks
 * travel from the subscription through handleChunk() and applyGain() to the link. Every stop()
 * raises a shared generation count, which the pending answers compare with the copy they captured,
 * so a late answer reports false. A stream that ends or fails goes through ended(), which stops
 * and clears the link's flag.
 */
#include "features/remote/mic_stream.h"

#include "core/constants/channels.h"
#include "features/remote/websocket_controller.h"

#include <QLoggingCategory>
#include <QVariantMap>

#include <cmath>

Q_LOGGING_CATEGORY(lcMic, "korvane.mic")

namespace korvane {

MicStream::MicStream(WebsocketController& link) : m_link(link) {}

MicStream::~MicStream() { m_subscription.cancel(); }

// Samples are read and written as single bytes, low byte first, so the host's byte order plays no
// part. Bytes FF 7F are 32767; with gain 2 the product 65534 clamps to 32767 and leaves as FF 7F
// again.
QByteArray MicStream::applyGain(const QByteArray& bytes, double gain) {
  const qsizetype samples = bytes.size() / 2;
  QByteArray out(samples * 2, Qt::Uninitialized);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  for (qsizetype i = 0; i < samples; ++i) {
    const auto s = static_cast<int16_t>(uint16_t(in[2 * i]) | uint16_t(in[2 * i + 1]) << 8);
    double v = std::round(s * gain);  // halves away from zero
    // Both limits come before the cast to int16_t, because converting a double outside that range
    // is undefined behaviour.
    if (!(v >= -32768.0)) v = -32768.0;  // also catches NaN
    if (v > 32767.0) v = 32767.0;
    const auto w = static_cast<uint16_t>(static_cast<int16_t>(v));
    o[2 * i] = uint8_t(w & 0xff);
    o[2 * i + 1] = uint8_t(w >> 8);
  }
  return out;
}

void MicStream::start(std::function<void(bool)> done) {
  if (!done) done = [](bool) {};
  // A call made while the permission is still pending gets false at once and does not wait for the
  // first one's outcome.
  if (m_starting || m_subscription.isActive()) {
    // Never two streams: the running one stays.
    done(m_subscription.isActive());
    return;
  }
  m_starting = true;
  const int generation = ++m_generation;
  auto& messenger = engine::messenger();
  messenger.invokeMethod(
      channels::kPermissions, "request", QVariantMap{{"permission", "microphone"}},
      [this, generation, done](const engine::MethodResult& permission) {
        // The count moved on while the permission was pending, for instance through stop(), which
        // resets m_starting itself. The flag may belong to a newer start by now, so it is left
        // alone.
        if (generation != m_generation) {
          done(false);
          return;
        }
        if (!permission.ok || permission.value.toString() != QLatin1String("granted")) {
          m_starting = false;
          if (permission.ok) {
            qCInfo(lcMic).noquote() << "Microphone permission denied";
          } else {
            qCWarning(lcMic).noquote() << "Error starting mic stream: " + permission.errorMessage;
          }
          done(false);
          return;
        }
        const QVariantMap config{{"encoder", "pcm16bits"},      {"sampleRate", 16000},
                                 {"numChannels", 1},            {"bitRate", 128000},
                                 {"autoGain", false},           {"echoCancel", false},
                                 {"noiseSuppress", false},      {"streamBufferSize", 512}};
        engine::StreamListener listener;
        listener.onEvent = [this](const QVariant& chunk) { handleChunk(chunk.toByteArray()); };
        listener.onError = [this](const QString&, const QString& message) { ended("Mic stream error: " + message); };
        listener.onDone = [this] { ended("Mic stream ended."); };
        m_subscription = engine::messenger().listen(channels::kAudioRecorderStream, config, std::move(listener));
        engine::messenger().invokeMethod(
            channels::kAudioRecorder, "start", config, [this, generation, done](const engine::MethodResult& started) {
              m_starting = false;
              if (generation != m_generation) {
                done(false);
                return;
              }
              if (!started.ok) {
                qCWarning(lcMic).noquote() << "Error starting mic stream: " + started.errorMessage;
                // isStreaming() reads the subscription, so one left open here would make the next
                // start() report a capture that never began.
                m_subscription.cancel();
                done(false);
                return;
              }
              qCInfo(lcMic).noquote() << "Mic streaming started...";
              done(true);
            });
      });
}

void MicStream::handleChunk(const QByteArray& chunk) {
  m_link.sendData(applyGain(chunk, m_link.micGain()));
}

void MicStream::ended(const QString& line) {
  qCInfo(lcMic).noquote() << line;
  stop();
  m_link.isMicOn.set(false);
}

void MicStream::stop() {
  ++m_generation;
  // Read before the lines below clear both sources; a second stop() in a row therefore sends
  // nothing to the recorder.
  const bool wasRunning = m_subscription.isActive() || m_starting;
  m_starting = false;
  m_subscription.cancel();
  if (!wasRunning) return;
  engine::messenger().invokeMethod(channels::kAudioRecorder, "stop", {}, [](const engine::MethodResult& result) {
    if (!result.ok) {
      qCWarning(lcMic).noquote() << "Error stopping mic stream: " + result.errorMessage;
      return;
    }
    qCInfo(lcMic).noquote() << "Mic streaming stopped.";
  });
}

}  // namespace korvane
