/*
 * Drives one camera through a Qt capture session and hands its valid frames on through the
 * frameArrived signal. A start is answered through a stored callback, which finishStart runs with
 * an empty text on success and a message on failure. The camera turning active, a camera error and
 * the timeout all end in finishStart, so whichever comes first settles the start. The session
 * objects are built at the first start and rebuilt after a release.
 */
#include "features/shareqr/qt_camera_source.h"

#include <QCamera>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>
#include <QVideoSink>

Q_DECLARE_LOGGING_CATEGORY(lcPairing)

namespace korvane {

namespace {

// A function-local static is built at its first use, so a factory can be set at any point of
// program start-up.
CameraSourceFactory& factoryOverride() {
  static CameraSourceFactory factory;
  return factory;
}

// A camera that neither runs nor reports an error by then is taken as failed to start.
constexpr int kStartTimeoutMs = 5000;

}  // namespace

// A set factory wins; with an empty one the Qt camera is built.
std::unique_ptr<CameraSource> makeCameraSource() {
  if (factoryOverride()) return factoryOverride()();
  return std::make_unique<QtCameraSource>();
}

void setCameraSourceFactory(CameraSourceFactory factory) { factoryOverride() = std::move(factory); }

QtCameraSource::QtCameraSource(QObject* parent) : CameraSource(parent), m_startTimeout(new QTimer(this)) {
  m_startTimeout->setSingleShot(true);
  m_startTimeout->setInterval(kStartTimeoutMs);
  connect(m_startTimeout, &QTimer::timeout, this,
          [this] { finishStart(QStringLiteral("the camera did not start")); });
}

QtCameraSource::~QtCameraSource() { release(); }

void QtCameraSource::build(const QCameraDevice& device) {
  m_device = device;
  m_session = std::make_unique<QMediaCaptureSession>();
  m_camera = std::make_unique<QCamera>(device);
  m_sink = std::make_unique<QVideoSink>();
  m_session->setCamera(m_camera.get());
  m_session->setVideoSink(m_sink.get());
  // Frames and state changes reach this object only through these connections, which end when
  // release destroys the sink and the camera.
  connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    if (frame.isValid()) emit frameArrived(frame);
  });
  connect(m_camera.get(), &QCamera::activeChanged, this, [this](bool active) {
    if (active) finishStart({});
  });
  connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& message) {
    finishStart(message.isEmpty() ? QStringLiteral("camera error") : message);
  });
}

void QtCameraSource::start(StartDone done) {
  // Only one start can wait at a time, so the earlier caller gets its answer before its callback
  // is replaced.
  if (m_pendingStart) finishStart(QStringLiteral("start overtaken"));
  m_pendingStart = std::move(done);
  if (!m_camera) {
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (cameras.isEmpty()) {
      // Reported after the call returns, as a real start would.
      QTimer::singleShot(0, this, [this] { finishStart(QStringLiteral("no camera found")); });
      return;
    }
    // m_device outlives release, so a later start reopens the camera used last; the default camera
    // serves only while none was chosen.
    build(m_device.isNull() ? QMediaDevices::defaultVideoInput() : m_device);
  }
  // A running camera sends no activeChanged, so success has to be reported from here.
  if (m_camera->isActive()) {
    QTimer::singleShot(0, this, [this] { finishStart({}); });
    return;
  }
  m_startTimeout->start();
  m_camera->start();
}

void QtCameraSource::finishStart(const QString& error) {
  m_startTimeout->stop();
  if (!m_pendingStart) {
    if (!error.isEmpty()) qCWarning(lcPairing).noquote() << "camera:" << error;
    return;
  }
  // The callback is moved out and the member cleared before the call, so the callback may itself
  // begin a new start without its own callback being wiped.
  StartDone done = std::move(m_pendingStart);
  m_pendingStart = nullptr;
  done(error);
}

void QtCameraSource::stop() {
  if (m_camera) m_camera->stop();
}

void QtCameraSource::switchCamera() {
  const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
  if (cameras.size() < 2) return;
  // A device missing from the list gives -1, which leads to the first camera. With two cameras,
  // position 1 gives (1 + 1) % 2 = 0 and wraps round.
  const qsizetype at = cameras.indexOf(m_device);
  const QCameraDevice next = cameras.at((at + 1) % cameras.size());
  const bool wasActive = m_camera && m_camera->isActive();
  release();
  build(next);
  if (wasActive) m_camera->start();
}

void QtCameraSource::toggleTorch() {
  if (!m_camera || !m_camera->isTorchModeSupported(QCamera::TorchOn)) return;
  m_camera->setTorchMode(m_camera->torchMode() == QCamera::TorchOn ? QCamera::TorchOff : QCamera::TorchOn);
}

void QtCameraSource::release() {
  // Whoever waited for a start gave the camera back on purpose: nobody is told.
  m_pendingStart = nullptr;
  m_startTimeout->stop();
  if (m_camera) m_camera->stop();
  if (m_session) {
    m_session->setVideoSink(nullptr);
    m_session->setCamera(nullptr);
  }
  m_sink.reset();
  m_camera.reset();
  m_session.reset();
}

}  // namespace korvane
