/*
 * Declares the Qt camera source, which owns the session, camera and sink together and keeps at
 * most one start callback waiting.
 */
#pragma once

#include "features/shareqr/camera_source.h"

#include <QCameraDevice>
#include <QPointer>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QTimer;
class QVideoSink;

namespace korvane {

// The device's cameras through QtMultimedia.
class QtCameraSource final : public CameraSource {
  Q_OBJECT
 public:
  explicit QtCameraSource(QObject* parent = nullptr);
  ~QtCameraSource() override;

  void start(StartDone done) override;
  void stop() override;
  void switchCamera() override;
  void toggleTorch() override;
  void release() override;

 private:
  void finishStart(const QString& error);
  void build(const QCameraDevice& device);

  std::unique_ptr<QMediaCaptureSession> m_session;
  std::unique_ptr<QCamera> m_camera;
  std::unique_ptr<QVideoSink> m_sink;
  // Kept when the session is released, so that a restart or a switch knows which camera was in
  // use.
  QCameraDevice m_device;
  StartDone m_pendingStart;
  QTimer* m_startTimeout;
};

}  // namespace korvane
