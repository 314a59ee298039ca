// Captures the default audio input through QtMultimedia (QAudioSource in push mode, on the UI thread).
#pragma once

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QPointer>

#include <chrono>

#include "audio_capture.h"

class QAudioSource;
class QIODevice;
class QMediaDevices;
class QTimer;

class QtAudioCapture final : public AudioCapture {
  Q_OBJECT

 public:
  // The sound server reports its devices a moment after QtMultimedia first connects: until then an empty
  // device list is not taken as final.
  static constexpr std::chrono::milliseconds kDeviceSettleTime{1500};
  // A running input delivers samples all the time, silence included. QtMultimedia does not always report
  // an input that went away (PulseAudio unloading the source leaves the stream "active"), so a capture
  // that has delivered nothing for this long is over.
  static constexpr std::chrono::milliseconds kStallTimeout{3000};

  explicit QtAudioCapture(QObject* parent = nullptr);
  ~QtAudioCapture() override;

  // The most sound the input is asked to hold before it hands it over: a singer hears the player's mix,
  // so every millisecond here is heard as delay.
  static constexpr std::chrono::milliseconds kMaxBufferTime{20};

  void start(const CaptureFormat& format, Started started) override;
  void stop() override;
  [[nodiscard]] qint64 processedUSecs() const override;

 private:
  void watchDevices();
  void tryOpen(bool lastTry);
  void open(const QAudioDevice& device);
  void readAvailable();
  void sourceStateChanged();
  void inputsChanged();
  void checkStall();
  [[nodiscard]] bool deviceListed() const;
  void finishStart(const QString& errorCode, const QString& message);
  void release();

  QMediaDevices* m_devices = nullptr;
  QElapsedTimer m_watchingSince;
  QTimer* m_settleTimer = nullptr;
  QTimer* m_stallTimer = nullptr;
  QElapsedTimer m_sinceData;
  CaptureFormat m_format;
  Started m_started;
  bool m_waitingForDevice = false;
  QAudioDevice m_device;
  QAudioSource* m_source = nullptr;
  QPointer<QIODevice> m_io;
  // The reads after which the capture logs how much the input hands over at a time.
  static constexpr int kReadsToJudge = 10;
  int m_reads = 0;
  qsizetype m_largestRead = 0;
};
