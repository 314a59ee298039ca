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

  explicit QtAudioCapture(QObject* parent = nullptr);
  ~QtAudioCapture() override;

  void start(const CaptureFormat& format, Started started) override;
  void stop() override;

 private:
  void watchDevices();
  void tryOpen(bool lastTry);
  void open(const QAudioDevice& device);
  void readAvailable();
  void sourceStateChanged();
  void inputsChanged();
  void finishStart(const QString& errorCode, const QString& message);
  void release();

  QMediaDevices* m_devices = nullptr;
  QElapsedTimer m_watchingSince;
  QTimer* m_settleTimer = nullptr;
  CaptureFormat m_format;
  Started m_started;
  bool m_waitingForDevice = false;
  QAudioDevice m_device;
  QAudioSource* m_source = nullptr;
  QPointer<QIODevice> m_io;
};
