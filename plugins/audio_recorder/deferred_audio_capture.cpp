#include "deferred_audio_capture.h"

#include "media_library.h"

void DeferredAudioCapture::start(const CaptureFormat& format, Started started) {
  QString error;
  AudioCapture* real = capture(error);
  if (!real)
    return started(QStringLiteral("open_failed"),
                   QStringLiteral("the audio library could not be loaded: ") + error);
  real->start(format, std::move(started));
}

void DeferredAudioCapture::stop() {
  if (m_capture) m_capture->stop();
}

qint64 DeferredAudioCapture::processedUSecs() const { return m_capture ? m_capture->processedUSecs() : -1; }

AudioCapture* DeferredAudioCapture::capture(QString& error) {
  if (m_capture) return m_capture;
  using Create = AudioCapture* (*)(QObject*);
  const auto create = reinterpret_cast<Create>(media::resolve(media::kCreateAudioCapture, &error));
  if (!create) return nullptr;
  m_capture = create(this);
  connect(m_capture, &AudioCapture::bytesCaptured, this, &AudioCapture::bytesCaptured);
  connect(m_capture, &AudioCapture::failed, this, &AudioCapture::failed);
  connect(m_capture, &AudioCapture::ended, this, &AudioCapture::ended);
  return m_capture;
}
