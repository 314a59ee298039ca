/*
 * Builds one page from two views of the same favourites, a list and a grid in a fading stack, and
 * from two copies of the same tools, one in the title bar and one in a floating bar. State lives
 * in the controllers: the tools' callbacks change it, and the observers set in bind() carry the
 * change back to the widgets. placeLayout() sets m_mobile, which showActions() and tool() read, so
 * on a resize it has to run first.
 */
#include "features/favorite/favorite_screen.h"

#include "core/commands/library_commands.h"
#include "core/helpers/responsive.h"
#include "data/server_data_controller.h"
#include "features/favorite/favorite_controller.h"
#include "features/library/media_item_policy.h"
#include "features/library/media_items.h"
#include "features/library/text_focus.h"
#include "features/playlist/page_tools.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/fade_stack.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/list_footer.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/selection_tools.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>

namespace korvane {

namespace {

// Name suffix of the floating bar's copies of the tools; the title bar's copies carry none, so one
// base name reaches both.
constexpr auto kFloating = "Floating";

}  // namespace

FavoriteScreen::FavoriteScreen(const Controllers& controllers, QWidget* parent)
    : QWidget(parent), m_c(controllers), m_accent(theme::accentColour()) {
  setObjectName(QStringLiteral("favoriteScreen"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildGlassAppBar());
  // Creates m_area, so it has to come before the line that puts m_area into the layout.
  _buildMainContent();
  root->addWidget(m_area, 1);
  m_footerGap = new QWidget(this);
  m_footerGap->setFixedHeight(0);
  root->addWidget(m_footerGap);
  m_footer = new ListFooter(m_accent, this);
  root->addWidget(m_footer);

  m_floatingBar = new GlassToolBar(this);
  m_floatingBar->setObjectName(QStringLiteral("favoriteFloatingBar"));
  auto* floating = new QVBoxLayout(m_floatingBar);
  floating->setContentsMargins(6, 10, 6, 10);
  floating->addWidget(_buildHeaderActions(Qt::Vertical));
  m_floatingBar->hide();
  // Last of the widget set-up: bind() ends in showActions() and placeLayout(), which use the
  // floating bar, the views and the footer gap without null checks.
  bind();
  // Set on the application, because a press goes to the child under the pointer and may never
  // reach the page itself.
  qApp->installEventFilter(this);
}

FavoriteScreen::~FavoriteScreen() { qApp->removeEventFilter(this); }

// The keys are gathered before clearSelection() empties the list they come from. With nothing
// selected no command is sent; with a null link the selection still ends.
void FavoriteScreen::multipleAddToPlaylist(WebsocketController* link, FavoriteController* favorites) {
  if (!favorites || favorites->selectedItems().isEmpty()) return;
  QStringList keys;
  for (const MediaRowPtr& row : favorites->selectedItems()) keys << row->id();
  if (link) link->sendCommandToPlayer(cmd::multiAddToPlaylist(keys));
  favorites->clearSelection();
}

QWidget* FavoriteScreen::_buildGlassAppBar() {
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("favoriteTitleBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  row->addWidget(homeToolButton(m_c.tablet, m_accent, bar));
  row->addWidget(pageTitleLabel(QStringLiteral("FAVORITE"), m_accent, bar), 1);
  m_headerActions = _buildHeaderActions(Qt::Horizontal);
  row->addWidget(m_headerActions);
  return bar;
}

QWidget* FavoriteScreen::_buildHeaderActions(Qt::Orientation orientation) {
  const ToolGroup group =
      toolGroup(orientation, QStringLiteral("headerActions"), QStringLiteral("floatingActions"), this);
  // Guarded pointers, as the callbacks stay with the buttons: a controller destroyed earlier reads
  // as null and the press does nothing.
  QPointer<FavoriteController> favorites(m_c.favorites);
  QPointer<WebsocketController> link(m_c.link);
  SelectionTools tools;
  tools.clearColour = m_accent;
  tools.onClear = [favorites] {
    if (favorites) favorites->clearSelection();
  };
  tools.addColour = m_accent;
  tools.onAdd = [link, favorites] { multipleAddToPlaylist(link, favorites); };
  tools.switchColour = m_accent;
  tools.onSwitch = [favorites] {
    if (favorites) favorites->isGridView.set(!favorites->isGridView());
  };
  addSelectionTools(group, tools);
  group.addDivider(QStringLiteral("switchDivider"));
  addRemoteAndQueueButtons(group.layout, m_c.tablet, m_accent, group.box, group.suffix);
  return group.box;
}

void FavoriteScreen::_buildMainContent() {
  m_area = new FadeStack(300, this, FadeStack::Entrance::FadeAndScale);
  const MediaItemsControllers shared{m_c.storage, m_c.data, m_c.link, m_c.tablet, m_c.library};
  const auto make = [&](bool grid) {
    MediaItemPolicy policy;
    if (m_c.data && m_c.favorites) policy = favoriteItemsPolicy(*m_c.data, *m_c.favorites, grid);
    auto* items = new MediaItems(std::move(policy), shared);
    items->setObjectName(grid ? QStringLiteral("favoriteGrid") : QStringLiteral("favoriteList"));
    items->view()->setColumnRule(MediaItemsView::ColumnRule::SixHundredBreak);
    if (grid) items->view()->setTrailingSpace(120);
    items->setLayoutKind(grid ? MediaItemsView::Layout::Grid : MediaItemsView::Layout::List, false);
    m_area->addWidget(items);
    return items;
  };
  m_list = make(false);
  m_grid = make(true);
}

void FavoriteScreen::bind() {
  if (m_c.favorites) {
    m_c.favorites->isGridView.observe(this, [this](bool grid) {
      m_area->showView(grid ? m_grid : m_list);
      showActions();
    });
    m_c.favorites->isSelectionMode.onChange(this, [this](bool) { showActions(); });
    m_c.favorites->selectedItems.onChange(this, [this](const MediaRows&) { showActions(); });
  }
  if (m_c.data) {
    m_c.data->favoriteItems.observe(this, [this](const MediaRows& rows) {
      m_footer->setCountText(QStringLiteral("Items: %1").arg(rows.size()));
    });
  }
  showActions();
  placeLayout();
}

// The cast holds because _buildMainContent() puts nothing but MediaItems into m_area.
MediaItems* FavoriteScreen::shownItems() const { return static_cast<MediaItems*>(m_area->currentWidget()); }

// On mobile "remoteButton" is looked up as "remoteButtonFloating", otherwise as it stands; a name
// that no child has gives null.
QWidget* FavoriteScreen::tool(const QString& name) const {
  return findChild<QWidget*>(name + (m_mobile ? QLatin1String(kFloating) : QLatin1String("")));
}

void FavoriteScreen::showActions() {
  if (!m_c.favorites) return;
  const bool selecting = m_c.favorites->isSelectionMode();
  // Both copies are updated, also the hidden one, so that a change of width class brings up tools
  // in the right state.
  for (const QString& suffix : {QString(), QString::fromLatin1(kFloating)}) {
    showSelectionTools(this, suffix, selecting, int(m_c.favorites->selectedItems().size()),
                       m_c.favorites->isGridView());
  }
  static_cast<GlassToolBar*>(m_floatingBar)->setTinted(selecting);
  m_floatingBar->setVisible(m_mobile);
  if (m_mobile) {
    // The tools on show can change the bar's size, so it is measured before it is placed from the
    // bottom right: on a 400 by 700 page a 50 by 200 bar goes to x = 400 - 50 - 16 = 334 and y =
    // 700 - 200 - 60 = 440.
    m_floatingBar->adjustSize();
    m_floatingBar->move(width() - m_floatingBar->width() - 16, height() - m_floatingBar->height() - 60);
    m_floatingBar->raise();
  }
}

void FavoriteScreen::placeLayout() {
  m_mobile = Responsive::classOf(this) == WidthClass::Mobile;
  const QWidget* window = this->window();
  const bool landscape = window && window->width() > window->height();
  // The window's shape decides, not the page's: a 900 by 500 window gives a gap of 85 on mobile
  // and 2 otherwise, a portrait or square one gives 0.
  m_footerGap->setFixedHeight(landscape ? (m_mobile ? 85 : 2) : 0);
  m_headerActions->setVisible(!m_mobile);
  m_list->setLayoutKind(MediaItemsView::Layout::List, m_mobile);
  m_grid->setLayoutKind(MediaItemsView::Layout::Grid, m_mobile);
}

void FavoriteScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeLayout();
  showActions();
}

// Events of objects that are not widgets arrive here too, so isWidgetType() has to precede the
// cast. The press is not consumed and still reaches its target.
bool FavoriteScreen::eventFilter(QObject* watched, QEvent* event) {
  // A press anywhere on the page first takes the focus from any text field.
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
      isAncestorOf(static_cast<QWidget*>(watched)) && isVisible())
    takeTextFocusAway();
  return QWidget::eventFilter(watched, event);
}

}  // namespace korvane
