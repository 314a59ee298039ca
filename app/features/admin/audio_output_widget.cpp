#include "features/admin/audio_output_widget.h"

#include "features/admin/admin_views.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/panel_tile.h"
#include "features/admin/tile_panel.h"
#include "shared/theme/theme.h"

#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

AudioOutputWidget::AudioOutputWidget(AudioDeviceController* devices, AdminLink link, const QColor& accent,
                                     QWidget* parent)
    : QWidget(parent), m_devices(devices), m_link(std::move(link)), m_accent(accent) {
  setObjectName(QStringLiteral("AudioOutputWidget"));
  m_panel = new TilePanel(
      {admin::glyph::kSpeakerGroup, accent, withAlpha(accent, 38),
       QStringLiteral("AUDIO OUTPUT DEVICES LIST"), QStringLiteral("Refresh audio devices"), accent},
      [this] { fetch(); }, this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(m_panel);

  m_devices->currentDevice.onChange(this, [this](const QString&) { refresh(); });
  m_devices->isLoading.onChange(this, [this](bool) { refresh(); });
  m_devices->statusMessage.onChange(this, [this](const QString&) { refresh(); });
  m_devices->devices.onChange(this, [this](const QList<AudioDeviceInfo>&) { refresh(); });
  refresh();
}

GlassPanelHeader* AudioOutputWidget::header() const { return m_panel->header(); }
GlassIconButton* AudioOutputWidget::refreshButton() const { return m_panel->refreshButton(); }
QList<PanelTile*> AudioOutputWidget::tiles() const { return m_panel->tiles(); }
QString AudioOutputWidget::bodyState() const { return m_panel->bodyState(); }

bool AudioOutputWidget::sendPayload(const QString& request) {
  return m_link.sendPayload(request, QStringLiteral("Sending Audio WebSocket Payload: "));
}

void AudioOutputWidget::fetch() {
  m_devices->fetchAudioDevices([this](const QString& text) { return sendPayload(text); });
}

void AudioOutputWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // After the frame is drawn, once: only while nothing is listed and no request waits for its answer.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && m_devices->devices().isEmpty() && !m_devices->isLoading()) fetch();
  });
}

void AudioOutputWidget::refresh() {
  const QString status = m_devices->statusMessage();
  m_panel->setSubtitle(status.isEmpty() ? QStringLiteral("Select playback device") : status);
  const bool loading = m_devices->isLoading();
  m_panel->setBusy(loading);
  const QList<AudioDeviceInfo>& devices = m_devices->devices();
  if (loading && devices.isEmpty()) {
    m_panel->showLoading(QStringLiteral("Scanning audio endpoints..."));
  } else if (!devices.isEmpty()) {
    if (m_panel->bodyState() != QLatin1String("tiles") || devices != m_shown) showTiles();
    showTileStates();
  } else {
    m_panel->showEmpty(admin::glyph::kVolumeOff, QStringLiteral("No Audio Devices Found"),
                       QStringLiteral("Retry"), admin::glyph::kRefresh);
  }
}

void AudioOutputWidget::showTiles() {
  m_shown = m_devices->devices();
  QList<PanelTile*> tiles;
  for (const AudioDeviceInfo& device : m_shown) {
    auto* tile = new PanelTile(device.label);
    const QString value = device.value;
    connect(tile, &QAbstractButton::clicked, this, [this, value] {
      m_devices->selectDevice(value, [this](const QString& text) { return sendPayload(text); });
    });
    tiles << tile;
  }
  m_panel->showTiles(tiles);
}

void AudioOutputWidget::showTileStates() {
  const QString current = m_devices->currentDevice();
  const QList<PanelTile*> shown = tiles();
  for (int i = 0; i < shown.size() && i < m_shown.size(); ++i) {
    const AudioDeviceInfo& device = m_shown[i];
    PanelTile* tile = shown[i];
    const bool active = device.value == current;
    const bool automatic = device.value == QLatin1String("auto");
    const char16_t icon = automatic ? admin::glyph::kAutoAwesome
                          : device.label.toLower().contains(QLatin1String("headphone"))
                              ? admin::glyph::kHeadset
                              : admin::glyph::kSpeaker;
    tile->setIcon(icon, active ? m_accent : theme::white(180));
    tile->setTitleBold(active);
    if (active)
      tile->setStatus(QStringLiteral("Active Output"), m_accent);
    else
      tile->setStatus(automatic ? QStringLiteral("Recommended") : QStringLiteral("WASAPI Output"),
                      theme::white(120));
    tile->setTrailing(radioMark(active, m_accent));
    if (active)
      tile->setLook(withAlpha(m_accent, 31), withAlpha(m_accent, 128), 1.5);
    else
      tile->setLook(theme::colour(theme::kTileFill), theme::white(26), 1);
  }
}

}  // namespace korvane
