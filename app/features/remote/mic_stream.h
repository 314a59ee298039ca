#pragma once

#include <engine/channels.h>

#include <QByteArray>

#include <functional>

namespace korvane {

class WebsocketController;

// The microphone stream of the link: asks for the permission, starts the recorder plug-in's raw PCM
// stream (signed 16-bit, 16 kHz, mono) and sends every chunk, scaled by the link's gain, as one binary
// frame.
class MicStream final {
 public:
  explicit MicStream(WebsocketController& link);
  ~MicStream();

  // done(true) when the capture started. A second start while streaming starts nothing new.
  void start(std::function<void(bool started)> done);
  void stop();
  [[nodiscard]] bool isStreaming() const { return m_subscription.isActive(); }

  // Each sample times gain, rounded half away from zero and clamped to 16 bits; an odd tail byte is dropped.
  [[nodiscard]] static QByteArray applyGain(const QByteArray& bytes, double gain);

 private:
  void handleChunk(const QByteArray& chunk);
  void ended(const QString& line);

  WebsocketController& m_link;
  engine::Subscription m_subscription;
  bool m_starting = false;
  int m_generation = 0;
};

}  // namespace korvane
