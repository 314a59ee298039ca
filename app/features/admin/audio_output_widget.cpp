#include "features/admin/audio_output_widget.h"

#include "features/admin/admin_views.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/panel_tile.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glass_panel/glass_panel_empty_state.h"
#include "shared/widgets/glass_panel/glass_panel_header.h"
#include "shared/widgets/glass_panel/glass_panel_loading_state.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/panel_grid.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kTileWidth = 400;
constexpr int kTileHeight = 75;

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

AudioOutputWidget::AudioOutputWidget(AudioDeviceController* devices, AdminLink link, const QColor& accent,
                                     QWidget* parent)
    : QWidget(parent), m_devices(devices), m_link(std::move(link)), m_accent(accent) {
  setObjectName(QStringLiteral("AudioOutputWidget"));
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(18);
  m_refresh = new GlassIconButton(
      admin::glyph::kRefresh, theme::white(220), [this] { fetch(); },
      QStringLiteral("Refresh audio devices"));
  m_header = new GlassPanelHeader(admin::glyph::kSpeakerGroup, accent, withAlpha(accent, 38),
                                  QStringLiteral("AUDIO OUTPUT DEVICES LIST"), QString(), {m_refresh});
  column->addWidget(m_header);
  m_bodyHost = new QWidget;
  auto* hostLayout = new QVBoxLayout(m_bodyHost);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_bodyHost, 1);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(GlassCard::panel(content));

  m_devices->currentDevice.onChange(this, [this](const QString&) { refresh(); });
  m_devices->isLoading.onChange(this, [this](bool) { refresh(); });
  m_devices->statusMessage.onChange(this, [this](const QString&) { refresh(); });
  m_devices->devices.onChange(this, [this](const QList<AudioDeviceInfo>&) { refresh(); });
  refresh();
}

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

QList<PanelTile*> AudioOutputWidget::tiles() const {
  QList<PanelTile*> out;
  if (m_grid)
    for (QWidget* tile : m_grid->tiles()) out << static_cast<PanelTile*>(tile);
  return out;
}

void AudioOutputWidget::refresh() {
  const QString status = m_devices->statusMessage();
  m_header->subtitleLabel()->setText(status.isEmpty() ? QStringLiteral("Select playback device") : status);
  const bool loading = m_devices->isLoading();
  if (loading) {
    m_refresh->setIconView(new SmallSpinner(m_accent));
    m_refresh->setOnPressed({});
  } else if (!m_refresh->hasHandler()) {
    m_refresh->setIconView(admin::glyphLabel(admin::glyph::kRefresh, theme::white(220), 20));
    m_refresh->setOnPressed([this] { fetch(); });
  }
  const QList<AudioDeviceInfo>& devices = m_devices->devices();
  if (loading && devices.isEmpty()) {
    showBody(QStringLiteral("loading"));
  } else if (!devices.isEmpty()) {
    if (m_bodyState != QLatin1String("tiles") || devices != m_shown) showBody(QStringLiteral("tiles"));
    showTileStates();
  } else {
    showBody(QStringLiteral("empty"));
  }
}

void AudioOutputWidget::showBody(const QString& state) {
  if (state == m_bodyState && state != QLatin1String("tiles")) return;
  delete m_body;
  m_body = nullptr;
  m_grid = nullptr;
  m_bodyState = state;
  if (state == QLatin1String("loading")) {
    m_body = new GlassPanelLoadingState(m_accent, QStringLiteral("Scanning audio endpoints..."));
  } else if (state == QLatin1String("empty")) {
    m_body = new GlassPanelEmptyState(
        admin::glyph::kVolumeOff, QStringLiteral("No Audio Devices Found"), m_accent, QStringLiteral("Retry"),
        [this] { fetch(); }, admin::glyph::kRefresh);
  } else {
    m_shown = m_devices->devices();
    m_grid = new PanelGrid(kTileWidth, kTileHeight);
    QList<QWidget*> tiles;
    for (const AudioDeviceInfo& device : m_shown) {
      auto* tile = new PanelTile(device.label);
      const QString value = device.value;
      connect(tile, &QAbstractButton::clicked, this, [this, value] {
        m_devices->selectDevice(value, [this](const QString& text) { return sendPayload(text); });
      });
      tiles << tile;
    }
    m_grid->setTiles(tiles);
    m_body = admin::scrollingGrid(m_grid);
  }
  m_bodyHost->layout()->addWidget(m_body);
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
