#pragma once

#include "features/admin/admin_link.h"
#include "features/admin/audio_device_info.h"

#include <QColor>
#include <QList>
#include <QWidget>

namespace korvane {

class AudioDeviceController;
class GlassIconButton;
class GlassPanelHeader;
class PanelTile;
class TilePanel;

// The admin page's audio output: the player computer's output devices as tiles, the one in use marked,
// a tap switching to another. Shown with an empty list and nothing asked yet, it asks the player.
class AudioOutputWidget final : public QWidget {
  Q_OBJECT
 public:
  AudioOutputWidget(AudioDeviceController* devices, AdminLink link, const QColor& accent,
                    QWidget* parent = nullptr);

  [[nodiscard]] GlassPanelHeader* header() const;
  [[nodiscard]] GlassIconButton* refreshButton() const;
  [[nodiscard]] QList<PanelTile*> tiles() const;
  // What the body shows: "loading", "tiles" or "empty".
  [[nodiscard]] QString bodyState() const;

  bool sendPayload(const QString& request);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();
  void showTiles();
  void showTileStates();
  void fetch();

  AudioDeviceController* m_devices;
  AdminLink m_link;
  QColor m_accent;
  TilePanel* m_panel = nullptr;
  QList<AudioDeviceInfo> m_shown;
};

}  // namespace korvane
