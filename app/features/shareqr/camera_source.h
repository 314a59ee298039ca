#pragma once

#include <QObject>
#include <QString>
#include <QVideoFrame>

#include <functional>
#include <memory>

namespace korvane {

// A camera as the QR page uses it: start (ok or an error text), stop, switch to the next camera, torch,
// release, and the frames it delivers while running. The real one is QtCameraSource; tests use a fake.
class CameraSource : public QObject {
  Q_OBJECT
 public:
  using StartDone = std::function<void(const QString& error)>;  // empty error: the camera runs

  using QObject::QObject;
  ~CameraSource() override = default;

  // Starts the camera; done runs once, on the UI thread, when it runs or failed.
  virtual void start(StartDone done) = 0;
  virtual void stop() = 0;
  virtual void switchCamera() = 0;
  virtual void toggleTorch() = 0;
  // Gives the device back; start() may be called again later.
  virtual void release() = 0;

 signals:
  // A new picture from the running camera.
  void frameArrived(const QVideoFrame& frame);
};

using CameraSourceFactory = std::function<std::unique_ptr<CameraSource>()>;

// The camera the QR page gets: the real one, unless a test installed its own factory.
[[nodiscard]] std::unique_ptr<CameraSource> makeCameraSource();
void setCameraSourceFactory(CameraSourceFactory factory);

}  // namespace korvane
