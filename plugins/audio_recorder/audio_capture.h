// Where the microphone's bytes come from: QtMultimedia on a real device, or a fake in tests. Everything
// happens on the UI thread: start's answer and the signals arrive there.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

// What the capture is asked for; samples are always signed 16-bit little-endian.
struct CaptureFormat {
  int sampleRate = 16000;
  int channelCount = 1;
};

class AudioCapture : public QObject {
  Q_OBJECT

 public:
  // An empty error code: the capture runs. Otherwise it did not start, and the code and message say why.
  using Started = std::function<void(const QString& errorCode, const QString& message)>;

  using QObject::QObject;
  ~AudioCapture() override = default;

  // Opens the default input and starts capturing. Answers exactly once, at once or a moment later, unless
  // stop() comes first.
  virtual void start(const CaptureFormat& format, Started started) = 0;
  // Stops capturing, or drops a start that has not answered yet. No signal follows.
  virtual void stop() = 0;
  // How much sound the input has taken in since the capture started, in microseconds, by its own clock;
  // -1 when it cannot tell.
  [[nodiscard]] virtual qint64 processedUSecs() const { return -1; }

 signals:
  // Raw samples as the device delivers them, in pieces of any size.
  void bytesCaptured(const QByteArray& bytes);
  // The capture has stopped because of an error.
  void failed(const QString& errorCode, const QString& message);
  // The capture has stopped by itself: the input device went away.
  void ended();
};
