#include "features/remote/mic_stream.h"

#include "core/constants/channels.h"
#include "core/helpers/timings.h"
#include "features/remote/websocket_controller.h"

#include <QLoggingCategory>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcMic, "korvane.mic")

namespace korvane {

MicStream::MicStream(WebsocketController& link) : m_link(link) {}

MicStream::~MicStream() { m_subscription.cancel(); }

QByteArray MicStream::applyGain(const QByteArray& bytes, double gain) {
  const qsizetype samples = bytes.size() / 2;
  QByteArray out(samples * 2, Qt::Uninitialized);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  for (qsizetype i = 0; i < samples; ++i) {
    const auto s = static_cast<int16_t>(uint16_t(in[2 * i]) | uint16_t(in[2 * i + 1]) << 8);
    double v = std::round(s * gain);     // halves away from zero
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
        const QVariantMap config{{"encoder", "pcm16bits"}, {"sampleRate", 16000},    {"numChannels", 1},
                                 {"bitRate", 128000},      {"autoGain", false},      {"echoCancel", false},
                                 {"noiseSuppress", false}, {"streamBufferSize", 512}};
        engine::StreamListener listener;
        listener.onEvent = [this](const QVariant& chunk) { handleChunk(chunk.toByteArray()); };
        listener.onError = [this](const QString&, const QString& message) {
          ended("Mic stream error: " + message);
        };
        listener.onDone = [this] { ended("Mic stream ended."); };
        m_subscription =
            engine::messenger().listen(channels::kAudioRecorderStream, config, std::move(listener));
        engine::messenger().invokeMethod(channels::kAudioRecorder, "start", config,
                                         [this, generation, done](const engine::MethodResult& started) {
                                           m_starting = false;
                                           if (generation != m_generation) {
                                             done(false);
                                             return;
                                           }
                                           if (!started.ok) {
                                             qCWarning(lcMic).noquote()
                                                 << "Error starting mic stream: " + started.errorMessage;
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
  const QByteArray gained = applyGain(chunk, m_link.micGain());
  if (m_link.sendData(gained)) measure(gained);
}

double MicStream::levelOf(double sumOfSquares, qint64 samples) {
  if (samples <= 0 || !(sumOfSquares > 0)) return 0.0;
  const double rms = std::sqrt(sumOfSquares / double(samples)) / 32768.0;
  const double dbfs = 20.0 * std::log10(rms);
  return std::clamp((dbfs + 60.0) / 60.0, 0.0, 1.0);
}

void MicStream::measure(const QByteArray& sent) {
  const auto* in = reinterpret_cast<const unsigned char*>(sent.constData());
  const qsizetype samples = sent.size() / 2;
  double sum = 0;
  for (qsizetype i = 0; i < samples; ++i) {
    const double s = static_cast<int16_t>(uint16_t(in[2 * i]) | uint16_t(in[2 * i + 1]) << 8);
    sum += s * s;
  }
  m_sumOfSquares += sum;
  m_measured += samples;
  // The level covers every sample sent since the last update, and changes at most once per period.
  if (m_sinceLevel.isValid() && m_sinceLevel.elapsed() < Timings::current().micLevelMs) return;
  m_link.micAmplitude.set(levelOf(m_sumOfSquares, m_measured));
  m_sumOfSquares = 0;
  m_measured = 0;
  m_sinceLevel.start();
}

void MicStream::resetLevel() {
  m_sumOfSquares = 0;
  m_measured = 0;
  m_sinceLevel.invalidate();
  m_link.micAmplitude.set(0.0);
}

void MicStream::ended(const QString& line) {
  qCInfo(lcMic).noquote() << line;
  stop();
  m_link.isMicOn.set(false);
}

void MicStream::stop(std::function<void()> done) {
  ++m_generation;
  const bool wasRunning = m_subscription.isActive() || m_starting;
  m_starting = false;
  m_subscription.cancel();
  resetLevel();
  if (!wasRunning) {
    if (done) done();
    return;
  }
  engine::messenger().invokeMethod(
      channels::kAudioRecorder, "stop", {}, [done](const engine::MethodResult& result) {
        if (!result.ok) {
          qCWarning(lcMic).noquote() << "Error stopping mic stream: " + result.errorMessage;
        } else {
          qCInfo(lcMic).noquote() << "Mic streaming stopped.";
        }
        if (done) done();
      });
}

}  // namespace korvane
