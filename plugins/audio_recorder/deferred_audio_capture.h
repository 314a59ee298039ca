// Captures the default audio input through the media library, which it loads at the first start: until
// the microphone is first used, no multimedia code is loaded.
#pragma once

#include <QPointer>

#include "audio_capture.h"

class DeferredAudioCapture final : public AudioCapture {
  Q_OBJECT

 public:
  using AudioCapture::AudioCapture;

  void start(const CaptureFormat& format, Started started) override;
  void stop() override;
  [[nodiscard]] qint64 processedUSecs() const override;

 private:
  // The capture of the media library, made at the first start; nullptr (with error set) when the library
  // cannot be loaded.
  AudioCapture* capture(QString& error);

  QPointer<AudioCapture> m_capture;
};
