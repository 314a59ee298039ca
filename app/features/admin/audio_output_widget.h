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
class PanelGrid;
class PanelTile;

// The admin page's audio output: the player computer's output devices as tiles, the one in use marked,
// a tap switching to another. Shown with an empty list and nothing asked yet, it asks the player.
class AudioOutputWidget final : public QWidget {
  Q_OBJECT
 public:
  AudioOutputWidget(AudioDeviceController* devices, AdminLink link, const QColor& accent,
                    QWidget* parent = nullptr);

  [[nodiscard]] GlassPanelHeader* header() const { return m_header; }
  [[nodiscard]] GlassIconButton* refreshButton() const { return m_refresh; }
  [[nodiscard]] QList<PanelTile*> tiles() const;
  // What the body shows: "loading", "tiles" or "empty".
  [[nodiscard]] QString bodyState() const { return m_bodyState; }
  [[nodiscard]] QWidget* body() const { return m_body; }

  bool sendPayload(const QString& request);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void refresh();
  void showBody(const QString& state);
  void showTileStates();
  void fetch();

  AudioDeviceController* m_devices;
  AdminLink m_link;
  QColor m_accent;
  GlassPanelHeader* m_header = nullptr;
  GlassIconButton* m_refresh = nullptr;
  QWidget* m_bodyHost = nullptr;
  QWidget* m_body = nullptr;
  PanelGrid* m_grid = nullptr;
  QString m_bodyState;
  QList<AudioDeviceInfo> m_shown;
};

}  // namespace korvane
