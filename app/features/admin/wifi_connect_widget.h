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
class PanelTile;
class TilePanel;
class WifiConnectController;

// The admin page's Wi-Fi: the networks the player computer's last scan found, the one it is connected
// to, and joining another with a password. Opening it sends nothing; the first scan waits for the user.
class WiFiConnectWidget final : public QWidget {
  Q_OBJECT
 public:
  WiFiConnectWidget(WifiConnectController* wifi, AdminLink link, QWidget* parent = nullptr);

  [[nodiscard]] GlassPanelHeader* header() const;
  [[nodiscard]] GlassIconButton* refreshButton() const;
  [[nodiscard]] QList<PanelTile*> tiles() const;
  [[nodiscard]] QString bodyState() const;  // "loading" (scanning), "tiles" or "empty"
  // The password dialog while it is open.
  [[nodiscard]] QDialog* passwordDialog() const { return m_dialog; }

  bool sendPayload(const QString& request);
  void _showPasswordDialog(const QString& network);

 private:
  void refresh();
  void showTiles();
  void showTileStates();
  void scan();

  WifiConnectController* m_wifi;
  AdminLink m_link;
  TilePanel* m_panel = nullptr;
  QStringList m_shown;
  QPointer<QDialog> m_dialog;
};

}  // namespace korvane
