#pragma once

#include "features/admin/admin_link.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <QDialog>
class QLineEdit;

namespace korvane {

class GlassIconButton;
class GlassPanelHeader;
class PanelGrid;
class PanelTile;
class WifiConnectController;

// The admin page's Wi-Fi: the networks the player computer's last scan found, the one it is connected
// to, and joining another with a password. Opening it sends nothing; the first scan waits for the user.
class WiFiConnectWidget final : public QWidget {
  Q_OBJECT
 public:
  WiFiConnectWidget(WifiConnectController* wifi, AdminLink link, QWidget* parent = nullptr);

  [[nodiscard]] GlassPanelHeader* header() const { return m_header; }
  [[nodiscard]] GlassIconButton* refreshButton() const { return m_refresh; }
  [[nodiscard]] QList<PanelTile*> tiles() const;
  [[nodiscard]] QString bodyState() const { return m_bodyState; }  // "scanning", "tiles" or "empty"
  [[nodiscard]] QWidget* body() const { return m_body; }
  // The password dialog while it is open.
  [[nodiscard]] QDialog* passwordDialog() const { return m_dialog; }

  bool sendPayload(const QString& request);
  void _showPasswordDialog(const QString& network);

 private:
  void refresh();
  void showBody(const QString& state);
  void showTileStates();
  void scan();

  WifiConnectController* m_wifi;
  AdminLink m_link;
  GlassPanelHeader* m_header = nullptr;
  GlassIconButton* m_refresh = nullptr;
  QWidget* m_bodyHost = nullptr;
  QWidget* m_body = nullptr;
  PanelGrid* m_grid = nullptr;
  QString m_bodyState;
  QStringList m_shown;
  QPointer<QDialog> m_dialog;
};

}  // namespace korvane
