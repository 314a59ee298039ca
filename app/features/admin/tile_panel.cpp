#include "features/admin/tile_panel.h"

#include "features/admin/admin_views.h"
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
#include <QVBoxLayout>

namespace korvane {

TilePanel::TilePanel(const Look& look, std::function<void()> onRefresh, QWidget* parent)
    : QWidget(parent), m_look(look), m_onRefresh(std::move(onRefresh)) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(18);
  m_refresh = new GlassIconButton(admin::glyph::kRefresh, theme::white(220), m_onRefresh, look.refreshName);
  m_header =
      new GlassPanelHeader(look.icon, look.iconColour, look.badgeColour, look.title, QString(), {m_refresh});
  column->addWidget(m_header);
  m_bodyHost = new QWidget;
  auto* hostLayout = new QVBoxLayout(m_bodyHost);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_bodyHost, 1);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(GlassCard::panel(content));
}

QList<PanelTile*> TilePanel::tiles() const {
  QList<PanelTile*> out;
  if (m_grid)
    for (QWidget* tile : m_grid->tiles()) out << static_cast<PanelTile*>(tile);
  return out;
}

void TilePanel::setSubtitle(const QString& text) { m_header->subtitleLabel()->setText(text); }

void TilePanel::setBusy(bool busy) {
  if (busy && m_refresh->hasHandler()) {
    m_refresh->setIconView(new SmallSpinner(m_look.accent));
    m_refresh->setOnPressed({});
  } else if (!busy && !m_refresh->hasHandler()) {
    m_refresh->setIconView(admin::glyphLabel(admin::glyph::kRefresh, theme::white(220), 20));
    m_refresh->setOnPressed(m_onRefresh);
  }
}

void TilePanel::showLoading(const QString& message) {
  if (m_bodyState == QLatin1String("loading")) return;
  replaceBody(new GlassPanelLoadingState(m_look.accent, message), QStringLiteral("loading"));
}

void TilePanel::showEmpty(char16_t icon, const QString& message, const QString& buttonLabel,
                          char16_t buttonIcon) {
  if (m_bodyState == QLatin1String("empty")) return;
  replaceBody(new GlassPanelEmptyState(icon, message, m_look.accent, buttonLabel, m_onRefresh, buttonIcon),
              QStringLiteral("empty"));
}

void TilePanel::showTiles(const QList<PanelTile*>& tiles) {
  auto* grid = new PanelGrid(kTileWidth, kTileHeight);
  grid->setTiles(QList<QWidget*>(tiles.begin(), tiles.end()));
  replaceBody(admin::scrollingGrid(grid), QStringLiteral("tiles"));
  m_grid = grid;
}

void TilePanel::replaceBody(QWidget* body, const QString& state) {
  delete m_body;
  m_grid = nullptr;
  m_body = body;
  m_bodyState = state;
  m_bodyHost->layout()->addWidget(m_body);
}

}  // namespace korvane
