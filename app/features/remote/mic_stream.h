#pragma once

#include <engine/channels.h>

#include <QByteArray>
#include <QElapsedTimer>

#include <functional>

namespace korvane {

class WebsocketController;

// The microphone stream of the link: asks for the permission, starts the recorder plug-in's raw PCM
// stream (signed 16-bit, 16 kHz, mono) and sends every chunk, scaled by the link's gain, as one binary
// frame. From the chunks sent it keeps the link's microphone level up to date.
class MicStream final {
 public:
  explicit MicStream(WebsocketController& link);
  ~MicStream();

  // done(true) when the capture started. A second start while streaming starts nothing new.
  void start(std::function<void(bool started)> done);
  // Stops the capture (also one still starting); done runs once the recorder has answered, or at once
  // when nothing ran. The level goes to 0.
  void stop(std::function<void()> done = {});
  [[nodiscard]] bool isStreaming() const { return m_subscription.isActive(); }

  // Each sample times gain, rounded half away from zero and clamped to 16 bits; an odd tail byte is dropped.
  [[nodiscard]] static QByteArray applyGain(const QByteArray& bytes, double gain);
  // The level of samples whose squares sum to sumOfSquares: their RMS in dBFS, -60 dB (and below) giving
  // 0 and 0 dB giving 1, in a straight line between.
  [[nodiscard]] static double levelOf(double sumOfSquares, qint64 samples);

 private:
  void handleChunk(const QByteArray& chunk);
  void ended(const QString& line);
  void measure(const QByteArray& sent);
  void resetLevel();

  WebsocketController& m_link;
  engine::Subscription m_subscription;
  bool m_starting = false;
  int m_generation = 0;
  // The samples sent since the level was last set.
  double m_sumOfSquares = 0;
  qint64 m_measured = 0;
  QElapsedTimer m_sinceLevel;
};

}  // namespace korvane
