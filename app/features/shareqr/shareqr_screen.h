#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QToolButton;

namespace korvane {

class MyStorageController;
class TabletMainController;
class WebsocketController;

// The share page: the current player's WebSocket address as a QR code, for another remote to pair with.
class ShareQRScreen final : public QWidget {
  Q_OBJECT
 public:
  ShareQRScreen(WebsocketController* link, MyStorageController* storage, TabletMainController* tablet,
                QWidget* parent = nullptr);

  // The text in the code ("ws://<ip>:<port>"), empty when the current player has no valid address.
  [[nodiscard]] QString sharedText() const { return m_text; }
  // The code as drawn (whole modules with the quiet zone); null when there is no address.
  [[nodiscard]] QImage codeImage() const { return m_code; }
  [[nodiscard]] QToolButton* backButton() const { return m_backButton; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString m_text;
  QImage m_code;
  TabletMainController* m_tablet;
  QToolButton* m_backButton;
};

}  // namespace korvane
