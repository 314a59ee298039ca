// Captures the microphone and serves it as a stream of raw PCM chunks of one fixed size (signed 16-bit
// little-endian). Method channel: "start", "stop", "isRecording"; event channel: the chunks.
#pragma once

#include <QList>
#include <QObject>

#include <memory>

#include <engine/channels.h>

#include "audio_capture.h"
#include "pcm_chunker.h"

class AudioRecorderPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/audio_recorder";
  static constexpr auto kStreamChannel = "korvane/audio_recorder/stream";
  static constexpr int kMaxStreamBufferSize = 1 << 20;

  // Without a capture the plug-in records the system's default audio input.
  explicit AudioRecorderPlugin(engine::Messenger& messenger, std::unique_ptr<AudioCapture> capture = {},
                               QObject* parent = nullptr);
  ~AudioRecorderPlugin() override;

  [[nodiscard]] bool isRecording() const { return m_state == State::Recording; }

 signals:
  // A chunk is about to go to the listeners: the steady clock in nanoseconds and the chunk's size.
  void chunkEmitted(qint64 steadyClockNs, int bytes);
  // The capture handed over bytes: the steady clock in nanoseconds and how much sound the input had
  // taken in by then by its own clock (-1: unknown).
  void captureRead(qint64 steadyClockNs, qint64 processedUSecs, int bytes);

 private:
  enum class State { Idle, Starting, Recording };

  void handleMethod(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);
  void start(const QVariant& arguments, const engine::MethodReply& reply);
  void stop();
  void captureStarted(const QString& errorCode, const QString& message);
  void deliver(const QByteArray& bytes);
  void captureFailed(const QString& errorCode, const QString& message);
  void endStream();
  void answerPendingStarts(const engine::MethodResult& result);
  void dropInactiveListeners();

  engine::Messenger& m_messenger;
  std::unique_ptr<AudioCapture> m_capture;
  State m_state = State::Idle;
  PcmChunker m_chunker;
  QList<engine::MethodReply> m_pendingStarts;
  QList<engine::EventSink> m_listeners;
};
