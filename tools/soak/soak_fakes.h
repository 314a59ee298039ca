#pragma once

// The platform pieces a soak machine lacks, served on their engine channels as the plug-ins would serve
// them: the microphone (permission and recorder), fed with a steady tone.
#include "core/constants/channels.h"

#include <engine/channels.h>

#include <QByteArray>
#include <QTimer>
#include <QVariant>
#include <QtEndian>

#include <cmath>

namespace korvane::soak {

// The microphone permission is granted, any other is denied (a soak machine has no camera). The recorder
// pushes one chunk of 16-bit PCM (16 kHz, mono) every 32 ms while it records, like the real plug-in.
class FakeMicrophone {
 public:
  static constexpr int kChunkBytes = 1024;
  static constexpr int kChunkMs = 32;

  FakeMicrophone() {
    QByteArray tone(kChunkBytes, Qt::Uninitialized);
    for (int i = 0; i < kChunkBytes / 2; ++i) {
      const auto sample = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / 16000.0));
      qToLittleEndian(sample, tone.data() + 2 * i);
    }
    m_chunk = tone;
    m_timer.setInterval(kChunkMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (m_sink.isActive()) m_sink.success(m_chunk);
    });
    auto& m = engine::messenger();
    m.setMethodHandler(channels::kPermissions, [](const QString&, const QVariant& arguments,
                                                  const engine::MethodReply& r) {
      const bool microphone = arguments.toMap().value("permission").toString() == QLatin1String("microphone");
      r.success(microphone ? QStringLiteral("granted") : QStringLiteral("denied"));
    });
    m.setMethodHandler(channels::kAudioRecorder,
                       [this](const QString& method, const QVariant&, const engine::MethodReply& r) {
                         if (method == QLatin1String("start")) {
                           ++m_starts;
                           m_timer.start();
                         } else if (method == QLatin1String("stop")) {
                           ++m_stops;
                           m_timer.stop();
                         }
                         r.success(true);
                       });
    engine::StreamHandler stream;
    stream.onListen = [this](const QVariant&, const engine::EventSink& sink) { m_sink = sink; };
    stream.onCancel = [this](const QVariant&) {
      m_sink = {};
      m_timer.stop();
    };
    m.setStreamHandler(channels::kAudioRecorderStream, stream);
  }
  ~FakeMicrophone() {
    auto& m = engine::messenger();
    m.setMethodHandler(channels::kPermissions, {});
    m.setMethodHandler(channels::kAudioRecorder, {});
    m.setStreamHandler(channels::kAudioRecorderStream, {});
  }
  FakeMicrophone(const FakeMicrophone&) = delete;
  FakeMicrophone& operator=(const FakeMicrophone&) = delete;

  [[nodiscard]] int starts() const { return m_starts; }
  [[nodiscard]] int stops() const { return m_stops; }

 private:
  QByteArray m_chunk;
  QTimer m_timer;
  engine::EventSink m_sink;
  int m_starts = 0;
  int m_stops = 0;
};

}  // namespace korvane::soak
