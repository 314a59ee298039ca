/*
 * Builds the home menu as one scrolling page or as three swipeable tabs, and fills it with tiles
 * for libraries, media sources and tools. The structure is made once in the constructor; refresh()
 * afterwards replaces just the tiles, computed from the settings, the server's grants and the
 * library lists. Change signals go through a single-shot timer, so that a burst leads to one
 * refresh. Most tiles lead to a page through goTo(), while library tiles open their library.
 */
#include "features/home/home_menu_screen.h"

#include "core/helpers/icons.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/home/home_palette.h"
#include "features/home/home_tab_bar.h"
#include "features/home/home_tile_button.h"
#include "features/home/tile_grid.h"
#include "features/remote/remote_control_dialog.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/animated_slogan.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/swipe_pages.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Icons of the tiles (Material Design code points).
namespace glyph {
constexpr char16_t kQueueMusic = 0xe03d;
constexpr char16_t kPlaylistPlay = 0xe05f;
constexpr char16_t kFavorite = 0xe87d;
constexpr char16_t kFolderShared = 0xe2c9;
constexpr char16_t kCloudCircle = 0xe2be;
constexpr char16_t kPlayCircleFilled = 0xe038;
constexpr char16_t kLiveTv = 0xe639;
constexpr char16_t kSettingsRemote = 0xe8c7;
constexpr char16_t kEmojiEmotions = 0xea22;
constexpr char16_t kTune = 0xe429;
constexpr char16_t kMic = 0xe029;
constexpr char16_t kStorage = 0xe1db;
constexpr char16_t kTv = 0xe333;
constexpr char16_t kCloudUpload = 0xe2c3;
constexpr char16_t kQrCode = 0xef6b;
constexpr char16_t kAdminPanel = 0xef3d;
constexpr char16_t kSettings = 0xe8b8;
constexpr char16_t kMovie = 0xe02c;
constexpr char16_t kMusicNote = 0xe405;
constexpr char16_t kDoubleArrow = 0xea50;
}  // namespace glyph

namespace tint = theme::home;

// Tile sizes, width by height. Menu tiles are as large as library tiles in the tab layout and
// smaller on the single page.
constexpr QSize kLibraryCell(180, 105);
constexpr QSize kTabMenuCell(180, 105);
constexpr QSize kPageMenuCell(140, 85);

}  // namespace

// The first build and refresh run directly, so the tiles do not wait for the timer; the
// subscriptions come after, when all the widgets they lead to exist. Storage, tablet and data may
// each be null, in which case their signals are left out.
HomeMenuScreen::HomeMenuScreen(const LibraryControllers& controllers, ServerDataController* data,
                               QWidget* parent)
    : QWidget(parent), m_controllers(controllers), m_data(data), m_refreshTimer(new QTimer(this)) {
  setObjectName("homeMenu");
  setAttribute(Qt::WA_TranslucentBackground);
  m_refreshTimer->setSingleShot(true);
  connect(m_refreshTimer, &QTimer::timeout, this, &HomeMenuScreen::refresh);
  // Must be set before build(), which chooses the structure from it. A refresh does not look at it
  // again.
  m_tabLayout = m_controllers.storage && m_controllers.storage->settings().isTabMode;
  m_accent = theme::accentColour();
  build();
  refresh();
  theme::accent().onChange(this, [this](const QColor& accent) { applyAccent(accent); });

  // Library lists arrive one row at a time, so every source of change is coalesced into one refresh.
  if (auto* storage = m_controllers.storage)
    storage->settings.onChange(this, [this](const Settings&) { scheduleRefresh(); });
  if (auto* tablet = m_controllers.tablet) {
    tablet->currentColorSet.onChange(this, [this](const QList<QColor>&) { scheduleRefresh(); });
  }
  if (m_data) {
    m_data->videoLibraries.onChange(this, [this](const QList<LibraryRow>&) { scheduleRefresh(); });
    m_data->audioLibraries.onChange(this, [this](const QList<LibraryRow>&) { scheduleRefresh(); });
    // The feature map has no change signal of its own; the dispatcher raises this after each new one.
    connect(m_data, &Controller::rebuildRequested, this, &HomeMenuScreen::scheduleRefresh);
  }
}

// Creates the header, the two menu grids and the library section, then arranges them for the
// chosen layout. m_pages and m_tabBar are set only in the tab layout, and m_scroll is set here
// only in the single-page one.
void HomeMenuScreen::build() {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(_buildStickyHeader());

  const QSize menuCell = m_tabLayout ? kTabMenuCell : kPageMenuCell;
  // The grids start without a parent; the layout that receives them further down gives them one.
  m_mediaGrid = new TileGrid(menuCell);
  m_mediaGrid->setObjectName("homeMediaSources");
  m_toolGrid = new TileGrid(menuCell);
  m_toolGrid->setObjectName("homeTools");
  QWidget* libraries = _buildLibrarySliver();

  if (!m_tabLayout) {
    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(0);
    sections->addWidget(libraries);
    sections->addWidget(_buildSectionTitle(QStringLiteral("Other Media Sources")));
    sections->addWidget(m_mediaGrid);
    sections->addWidget(_buildSectionTitle(QStringLiteral("Tools & Settings")));
    sections->addWidget(m_toolGrid);
    sections->addSpacing(kTailSpace);
    // Takes up spare height, so that the sections stay at the top of a tall window.
    sections->addStretch(1);
    m_scroll = scrollingPage(content);
    m_scroll->setObjectName("homeScroll");
    column->addWidget(m_scroll, 1);
    return;
  }

  m_pages = new SwipePages(this);
  m_pages->setObjectName("homePages");
  // Wraps the given parts in a scroll area of their own, so each tab keeps a separate scroll
  // position.
  auto page = [this](QList<QWidget*> parts) {
    auto* content = new QWidget;
    auto* sections = new QVBoxLayout(content);
    sections->setContentsMargins(0, 0, 0, 20);
    sections->setSpacing(0);
    for (QWidget* part : parts) sections->addWidget(part);
    sections->addStretch(1);
    m_pages->addPage(scrollingPage(content));
  };
  // The order of these calls fixes the page numbers: libraries 0, media sources 1, tools 2. The
  // tab bar works with the same index, so its tabs have to keep this order.
  page({libraries});
  page({_buildSectionTitle(QStringLiteral("Media Sources")), m_mediaGrid});
  page({_buildSectionTitle(QStringLiteral("Tools & Settings")), m_toolGrid});
  column->addWidget(m_pages, 1);
  // Comes after m_pages is created, because the tab bar is connected to it.
  column->addWidget(_buildBottomTab());
}

// The header sits in the outer column, above the scrolling parts, and therefore stays in place.
// Its layout is kept in a member for applyAccent(), which swaps the slogan inside it.
QWidget* HomeMenuScreen::_buildStickyHeader() {
  auto* header = new QFrame(this);
  header->setObjectName("homeHeader");
  header->setStyleSheet(
      theme::css::rule("#homeHeader", "background: transparent; border: none; border-bottom: 1px solid " +
                                          theme::css::colour(theme::white(18)) + ";"));
  m_headerLayout = new QVBoxLayout(header);
  m_headerLayout->setContentsMargins(16, 10, 16, 10);
  m_slogan = new AnimatedSlogan(m_accent, header);
  m_headerLayout->addWidget(m_slogan);
  return header;
}

// Makes a heading in capitals. With hasArrow set it also stores the arrow in m_libraryArrow, so
// only one heading may ask for it: a second would take over the pointer that refresh() uses.
QWidget* HomeMenuScreen::_buildSectionTitle(const QString& title, bool hasArrow) {
  auto* box = new QWidget;
  box->setAttribute(Qt::WA_TranslucentBackground);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(TileGrid::kSideMargin + 4, 24, TileGrid::kSideMargin, 12);
  row->setSpacing(6);
  auto* text = new QLabel(title.toUpper(), box);
  text->setObjectName("homeSectionTitle");
  QFont font = text->font();
  font.setPixelSize(12);
  font.setWeight(QFont::DemiBold);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
  text->setFont(font);
  text->setStyleSheet(theme::css::label(theme::white(150)));
  row->addWidget(text);
  if (hasArrow) {
    auto* arrow = new QLabel(icons::text(glyph::kDoubleArrow), box);
    arrow->setObjectName("homeSectionArrow");
    arrow->setFont(icons::font(14));
    arrow->setStyleSheet(theme::css::label(theme::white(150)));
    row->addWidget(arrow);
    m_libraryArrow = arrow;
  }
  row->addStretch(1);
  return box;
}

// Creates both forms of the library list, a grid and a single row, so a change of the setting
// needs no rebuild; refresh() fills one and hides the other.
QWidget* HomeMenuScreen::_buildLibrarySliver() {
  m_librarySection = new QWidget;
  m_librarySection->setObjectName("homeLibraries");
  m_librarySection->setAttribute(Qt::WA_TranslucentBackground);
  auto* column = new QVBoxLayout(m_librarySection);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(_buildSectionTitle(QStringLiteral("Media Libraries"), true));
  m_libraryGrid = new TileGrid(kLibraryCell, m_librarySection);
  m_libraryGrid->setObjectName("homeLibraryGrid");
  m_libraryRow = new TileRow(m_librarySection);
  m_libraryRow->setObjectName("homeLibraryRow");
  column->addWidget(m_libraryGrid);
  column->addWidget(m_libraryRow);
  return m_librarySection;
}

QWidget* HomeMenuScreen::_buildBottomTab() {
  m_tabBar = new HomeTabBar(m_accent, this);
  // These two connections keep tabs and pages in step: a picked tab turns the page, and a swiped
  // page marks its tab. With m_pages as context, the lambda is disconnected when the pages are
  // destroyed.
  connect(m_tabBar, &HomeTabBar::tabPicked, m_pages, [this](int index) { m_pages->setCurrentIndex(index); });
  connect(m_pages, &SwipePages::currentChanged, m_tabBar, &HomeTabBar::setCurrentIndex);
  return m_tabBar;
}

// Wraps the content in a vertical scroll area with a see-through background and takes ownership of
// it through setWidget(). The caller must place the returned area in a layout, as it has no parent
// yet.
QScrollArea* HomeMenuScreen::scrollingPage(QWidget* content) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  // The content follows the width of the viewport, which goes with the horizontal bar being
  // switched off.
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(theme::css::scrollArea({Qt::Vertical, 4, {}, 2, 0}));
  scroll->viewport()->setAutoFillBackground(false);
  scroll->viewport()->setAttribute(Qt::WA_TranslucentBackground);
  scroll->viewport()->setStyleSheet("background: transparent;");
  content->setAutoFillBackground(false);
  content->setAttribute(Qt::WA_TranslucentBackground);
  scroll->setWidget(content);
  KineticScroll::enable(scroll);
  return scroll;
}

void HomeMenuScreen::applyAccent(const QColor& accent) {
  if (accent == m_accent) return;
  m_accent = accent;
  // The slogan takes its accent when it is made; it holds no input, so a new one replaces it.
  auto* slogan = new AnimatedSlogan(accent, m_slogan->parentWidget());
  // The old slogan must still exist here, because the layout finds the slot by it; it is deleted
  // only after the swap.
  m_headerLayout->replaceWidget(m_slogan, slogan);
  delete m_slogan;
  m_slogan = slogan;
  // Null in the single-page layout, which has no tab bar.
  if (m_tabBar) m_tabBar->setAccent(accent);
}

// Without a data controller nothing counts as granted, so the tiles that need a grant stay away.
bool HomeMenuScreen::isGranted(const char* key) const { return m_data && m_data->isGranted(key); }

void HomeMenuScreen::goTo(PageId page) const {
  if (m_controllers.tablet) m_controllers.tablet->setSelectedMenuIndex(page);
}

HomeTile HomeMenuScreen::_gridItem(char16_t icon, const QString& title, QRgb colour,
                                   std::function<void()> action) {
  // fromRgba() keeps the alpha of the colour value, which the plain QColor constructor would
  // ignore.
  return {icon, title, QColor::fromRgba(colour), std::move(action)};
}

// Makes one tile for each library, videos first and then audio. Colours run on across both lists
// and start over at the end: with 3 colours, 2 videos and 2 audio libraries, the last tile has
// index 3 and takes colour 3 % 3 = 0, the first one. An empty colour list gives every tile the
// fallback.
HomeTiles HomeMenuScreen::libraryTiles(const QColor& fallback) const {
  HomeTiles tiles;
  if (!m_data) return tiles;
  const QList<QColor> colours =
      m_controllers.tablet ? m_controllers.tablet->currentColorSet() : QList<QColor>();
  auto add = [&](const QList<LibraryRow>& rows, char16_t icon) {
    for (const LibraryRow& row : rows) {
      const qsizetype i = tiles.size();
      const QColor colour = colours.isEmpty() ? fallback : colours[i % colours.size()];
      // The row is captured by copy, so the tile still works after the controller's list has been
      // replaced.
      tiles.append({icon, row.name, colour, [this, row] { _handleLibraryClick(row); }});
    }
  };
  add(m_data->videoLibraries(), glyph::kMovie);
  add(m_data->audioLibraries(), glyph::kMusicNote);
  return tiles;
}

// Needs storage, which refresh() checks before calling. Playlist, Collection and Favorite appear
// in any case; each of the others needs both a grant from the server and its own setting, so
// either side can remove it.
HomeTiles HomeMenuScreen::_getMediaSources() const {
  const Settings& s = m_controllers.storage->settings();
  HomeTiles tiles;
  // Flips the playlist panel open or closed and leaves the current page selected, unlike the tiles
  // that call goTo().
  tiles << _gridItem(glyph::kQueueMusic, "Playlist", tint::kDeepPurpleAccent,
                     [tablet = m_controllers.tablet] {
                       if (tablet) tablet->isPlaylistOpen.set(!tablet->isPlaylistOpen());
                     });
  tiles << _gridItem(glyph::kPlaylistPlay, "Collection", tint::kPurpleAccent,
                     [this] { goTo(PageId::Collections); });
  tiles << _gridItem(glyph::kFavorite, "Favorite", tint::kPinkAccent, [this] { goTo(PageId::Favorites); });
  if (isGranted("fs") && s.allowUserFiles)
    tiles << _gridItem(glyph::kFolderShared, "User Files", tint::kBlueAccent,
                       [this] { goTo(PageId::UserFiles); });
  if (isGranted("ns") && s.allowNetworkDrive)
    tiles << _gridItem(glyph::kCloudCircle, "Network Drive", tint::kCyan,
                       [this] { goTo(PageId::NetworkDrive); });
  if (isGranted("ms") && s.allowVidlane)
    tiles << _gridItem(glyph::kPlayCircleFilled, "Vidlane", tint::kRed, [this] { goTo(PageId::Vidlane); });
  if (isGranted("ts") && s.allowTvShow)
    tiles << _gridItem(glyph::kLiveTv, "TV Show", tint::kLightBlue, [this] { goTo(PageId::TvShow); });
  return tiles;
}

HomeTiles HomeMenuScreen::_getToolSources() const {
  const Settings& s = m_controllers.storage->settings();
  // The checks build on each other: "du" is looked up only in an object that contains it. Disk
  // Info therefore shows only once the server has sent it as an array.
  const bool diskList =
      m_data && m_data->gas.is_object() && m_data->gas.contains("du") && m_data->gas["du"].is_array();
  HomeTiles tiles;
  tiles << _gridItem(glyph::kSettingsRemote, "Remote", tint::kDeepOrange, [] { _showRemote(); });
  tiles << _gridItem(glyph::kEmojiEmotions, "Emoji", tint::kAmber, [this] { goTo(PageId::Emoji); });
  // Depends on the setting alone, with no grant from the server.
  if (s.allowEqualizer)
    tiles << _gridItem(glyph::kTune, "Equalizer", tint::kTealAccent, [this] { goTo(PageId::Equalizer); });
  if (s.allowVoiceOnAir && isGranted("va"))
    tiles << _gridItem(glyph::kMic, "On Air", tint::kBlueAccent, [this] { goTo(PageId::OnAir); });
  if (s.allowDiskInfo && diskList)
    tiles << _gridItem(glyph::kStorage, "Disk Info", tint::kLightGreenAccent,
                       [this] { goTo(PageId::DiskInfo); });
  if (s.isTVmode && isGranted("tv"))
    tiles << _gridItem(glyph::kTv, "TV Mode", tint::kGreen, [this] { goTo(PageId::TvMode); });
  if (isGranted("fs") && s.allowFileUpload)
    tiles << _gridItem(glyph::kCloudUpload, "File Upload", tint::kOrange,
                       [this] { goTo(PageId::FileUpload); });
  tiles << _gridItem(glyph::kQrCode, "Share QR", tint::kWhite, [this] { goTo(PageId::ShareQr); });
  // Admin needs the grant, an admin user and its setting, while Setting below needs just the same
  // grant. A user who is not an admin can thus see Setting without Admin.
  if (isGranted("ar") && s.isAdminUser && s.allowAdmin)
    tiles << _gridItem(glyph::kAdminPanel, "Admin", tint::kGrey, [this] { goTo(PageId::Admin); });
  if (isGranted("ar"))
    tiles << _gridItem(glyph::kSettings, "Setting", tint::kBlueGrey, [this] { goTo(PageId::Settings); });
  return tiles;
}

void HomeMenuScreen::_handleLibraryClick(const LibraryRow& row) const { openLibrary(row, m_controllers); }

void HomeMenuScreen::_showRemote() { RemoteControlDialog::showPanel(); }

void HomeMenuScreen::scheduleRefresh() {
  // A running timer is not restarted, so the delay counts from the first change of a burst.
  // Restarting it would let a steady stream of changes put the refresh off indefinitely.
  if (!m_refreshTimer->isActive()) m_refreshTimer->start(Timings::current().burstDelayMs);
}

void HomeMenuScreen::refresh() {
  // A direct call makes a waiting refresh redundant, so it is dropped.
  m_refreshTimer->stop();
  // The tile builders below read the settings without a null check and rely on this return.
  if (!m_controllers.storage) return;
  const HomeTiles libraries = libraryTiles(m_accent);
  const bool grid = m_controllers.storage->settings().isMediaLibraryGrid;
  // The form not in use is given an empty list as well as being hidden. libraryTiles() without
  // arguments depends on that to tell which one is in use.
  m_libraryGrid->setTiles(grid ? libraries : HomeTiles());
  m_libraryRow->setTiles(grid ? HomeTiles() : libraries);
  m_libraryGrid->setVisible(grid);
  m_libraryRow->setVisible(!grid);
  // The arrow belongs to the row form and disappears with the grid.
  m_libraryArrow->setVisible(!grid);
  // With no libraries the whole section goes, heading included.
  m_librarySection->setVisible(!libraries.isEmpty());
  m_mediaGrid->setTiles(_getMediaSources());
  m_toolGrid->setTiles(_getToolSources());
}

// Returns the buttons of whichever form refresh() filled; with no libraries both are empty and so
// is the result.
QList<HomeTileButton*> HomeMenuScreen::libraryTiles() const {
  return m_libraryGrid->buttons().isEmpty() ? m_libraryRow->buttons() : m_libraryGrid->buttons();
}

QList<HomeTileButton*> HomeMenuScreen::mediaTiles() const { return m_mediaGrid->buttons(); }

QList<HomeTileButton*> HomeMenuScreen::toolTiles() const { return m_toolGrid->buttons(); }

}  // namespace korvane
