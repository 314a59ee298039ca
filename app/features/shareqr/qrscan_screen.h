#pragma once

#include "features/shareqr/camera_source.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QToolButton;

namespace korvane {

class CameraView;
class MyStorageController;
class QrFrameReader;
class TabletMainController;
class WebsocketController;

// The QR pairing page: reads the player's pairing code with the camera, records its addresses as players
// and connects to the one in the device's network.
class QRscanScreen final : public QWidget {
  Q_OBJECT
 public:
  QRscanScreen(MyStorageController* storage, TabletMainController* tablet, WebsocketController* link,
               std::unique_ptr<CameraSource> camera, QWidget* parent = nullptr);
  ~QRscanScreen() override;

  // Permission check, pause and camera start; also what "Try Again" does.
  void _initCameraSequence();
  // Reads a pairing text, records the players and connects.
  void _handleQRCode(const QString& text);

  [[nodiscard]] bool isProcessing() const { return m_processing; }
  [[nodiscard]] bool isCameraShown() const { return m_cameraShown; }
  [[nodiscard]] bool isPermissionDenied() const { return m_permissionDenied; }
  [[nodiscard]] CameraSource* camera() const { return m_camera.get(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void _checkCameraPermission(std::function<void(bool granted)> done);
  void _startCameraWithRetry(int attempt = 1);
  void _handleCodes(const QStringList& texts);
  void _connectToPairing(const QStringList& addresses, const QString& port, const QString& deviceAddress);
  void _resumeCamera();
  void _leave();
  void _releaseCamera();
  void _updateBody();
  void _layoutBody();
  [[nodiscard]] bool isPageShown() const { return m_active; }

  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  QPointer<WebsocketController> m_link;
  std::unique_ptr<CameraSource> m_camera;
  QrFrameReader* m_reader;

  QWidget* m_body;
  CameraView* m_cameraView;
  QWidget* m_deniedView;
  QWidget* m_spinner;
  QWidget* m_guide;
  QWidget* m_controls;
  QToolButton* m_backButton;
  QToolButton* m_tryAgainButton;
  QToolButton* m_torchButton;
  QToolButton* m_flipButton;

  bool m_processing = false;
  bool m_cameraShown = false;
  bool m_permissionDenied = false;
  bool m_active = true;
  bool m_started = false;
};

}  // namespace korvane
