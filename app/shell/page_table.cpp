/*
 * Maps a page index to its builder, title, drawer entry, flow and shell flags through one constant
 * table. A lookup goes from the index through a hash to the row's position, and the public
 * functions each read one aspect of that row. Builders are plain functions that take a parent and
 * fetch their controllers from the registry when they run, so the table itself holds no
 * controller. An index without a row still gets an answer from each function, such as the
 * connection page or empty flags.
 */
#include "shell/page_table.h"

#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/admin/admin_screen.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/diskinfo_screen.h"
#include "features/admin/wifi_connect_controller.h"
#include "features/artists/artist_screen.h"
#include "features/artists/artists_controller.h"
#include "features/emoji/emoji_message_controller.h"
#include "features/emoji/emoji_screen.h"
#include "features/emoji/interaction_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/equalizer/equalizer_screen.h"
#include "features/favorite/favorite_controller.h"
#include "features/favorite/favorite_screen.h"
#include "features/home/home_menu_screen.h"
#include "features/library/library_detail_controller.h"
#include "features/library/library_detail_screen.h"
#include "features/library/library_screen.h"
#include "features/library/library_swiper_screen.h"
#include "features/library/open_library.h"
#include "features/login/edit_server_screen.h"
#include "features/login/login_screen.h"
#include "features/login/new_server_screen.h"
#include "features/login/server_discovery_controller.h"
#include "features/networkdrive/file_pages.h"
#include "features/player/player_pages.h"
#include "features/player/video_controller.h"
#include "features/playlist/playlis_collection_detail_controller.h"
#include "features/playlist/playlist_collection_detail_screen.h"
#include "features/playlist/playlist_collection_screen.h"
#include "features/playlist/playlist_controller.h"
#include "features/playlist/playlist_screen.h"
#include "features/remote/websocket_controller.h"
#include "features/setting/settings_screen.h"
#include "features/shareqr/camera_source.h"
#include "features/shareqr/qrscan_screen.h"
#include "features/shareqr/shareqr_screen.h"
#include "features/sing/singscreen.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/tvshow/tevlora_favorite_screen.h"
#include "features/tvshow/tevlora_screen.h"
#include "features/vidlane/yt_controller.h"
#include "features/vidlane/yt_download_screen.h"
#include "features/vidlane/yt_screen.h"
#include "features/webview/web_view_screen.h"
#include "shell/tabletmain_controller.h"

#include <QHash>
#include <QPointer>

namespace korvane {

// Keeps the function rather than its result, so the text is worked out each time text() is asked.
PageTitle PageTitle::from(std::function<QString()> source) {
  PageTitle title;
  title.m_source = std::move(source);
  return title;
}

std::optional<QString> PageTitle::text() const {
  // A source wins over a fixed text. An empty optional as the result makes TabletMainScreen keep
  // the title it shows.
  if (m_source) return m_source();
  return m_text;
}

namespace {

// ---- page builders: each asks the registry for what its page uses --------------------------------------

QWidget* connectionPage(QWidget* parent) {
  Registry& r = Registry::instance();
  // Has to come before the find for the discovery controller below. This builder serves the
  // Connection row, the Logout row and the fallback in pageEntryFor, so the registration belongs
  // here and not with one caller.
  registerServerDiscovery();
  return new LoginScreen(r.find<WebsocketController>(), r.find<MyStorageController>(),
                         r.find<TabletMainController>(), r.find<ServerDiscoveryController>(), parent);
}

QWidget* newPlayerPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new NewServerScreen(r.find<WebsocketController>(), r.find<MyStorageController>(),
                             r.find<TabletMainController>(), parent);
}

QWidget* editPlayerPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new EditServerScreen(r.find<MyStorageController>(), r.find<TabletMainController>(), parent);
}

QWidget* homePage(QWidget* parent) {
  Registry& r = Registry::instance();
  // Filled by position, in the same order as in libraryControllers() further down; a change to the
  // struct's members has to reach both places.
  const LibraryControllers controllers{r.find<WebsocketController>(), r.find<MyStorageController>(),
                                       r.find<LibraryDetailController>(), r.find<ArtistsController>(),
                                       r.find<TabletMainController>()};
  return new HomeMenuScreen(controllers, r.find<ServerDataController>(), parent);
}

QWidget* queuePage(QWidget* parent) {
  // Builds the Queue row's page and also the queue beside the library list, where librariesPage
  // hands this function over as a factory.
  Registry& r = Registry::instance();
  return new PlaylistScreen(
      {r.find<ServerDataController>(), r.find<WebsocketController>(), r.find<MyStorageController>(),
       r.find<LibraryDetailController>(), r.find<PlaylistController>()},
      parent);
}

QWidget* favoritesPage(QWidget* parent) {
  Registry& r = Registry::instance();
  // The inner braces fill a struct by position, so the finds have to stay in the order of its
  // members.
  return new FavoriteScreen(
      {r.find<ServerDataController>(), r.find<WebsocketController>(), r.find<MyStorageController>(),
       r.find<FavoriteController>(), r.find<TabletMainController>(), r.find<LibraryDetailController>()},
      parent);
}

QWidget* collectionsPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new PlaylistCollectionScreen(r.find<ServerDataController>(),
                                      r.find<PlaylisCollectionDetailController>(),
                                      r.find<TabletMainController>(), parent);
}

QWidget* collectionItemsPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new PlaylistCollectionDetailScreen(
      r.find<WebsocketController>(), r.find<PlaylisCollectionDetailController>(),
      r.find<ServerDataController>(), r.find<TabletMainController>(), parent);
}

// The library pages: the list with the queue beside it, a library's items with its artists beside them
// (while the player grants "ar"), and the artists on their own.
LibraryControllers libraryControllers() {
  // The lookups are repeated on each call instead of being kept, so a page built later gets what
  // the registry holds by then.
  Registry& r = Registry::instance();
  return {r.find<WebsocketController>(), r.find<MyStorageController>(), r.find<LibraryDetailController>(),
          r.find<ArtistsController>(), r.find<TabletMainController>()};
}

QWidget* librariesPage(QWidget* parent) {
  const LibraryControllers c = libraryControllers();
  auto* data = Registry::instance().find<ServerDataController>();
  // The callback below can run long after this function has returned. The guarded pointer turns
  // null when the controller is destroyed, and the callback then does nothing.
  QPointer<TabletMainController> tablet(c.tablet);
  // The list is passed as a factory, so the swiper chooses the parent. The factory captures by
  // value, because these locals are gone by the time a later call would use them.
  return new LibrarySwiperScreen(
      c.tablet,
      [c, data, tablet](QWidget* p) {
        return new LibraryScreen(
            data, c.storage, c.tablet, [c](const LibraryRow& row) { openLibrary(row, c); },
            [tablet] {
              if (tablet) tablet->libraryPage.set(1);
            },
            p);
      },
      queuePage, parent);
}

QWidget* artistsPage(QWidget* parent) {
  // Used twice: as the Artists row's own page and as the side page of libraryDetailPage. It
  // therefore takes nothing but the parent.
  return new ArtistScreen(libraryControllers(), Registry::instance().find<ServerDataController>(), parent);
}

QWidget* libraryDetailPage(QWidget* parent) {
  const LibraryControllers c = libraryControllers();
  auto* data = Registry::instance().find<ServerDataController>();
  // Both sides are factories of the same shape. The first needs a lambda to bring in the
  // controllers, while artistsPage already fits as it stands.
  return new LibraryDetailSwiperScreen(
      c.library, c.artists, data, [c, data](QWidget* p) { return new LibraryDetailScreen(c, data, p); },
      artistsPage, parent);
}

QWidget* qrScanPage(QWidget* parent) {
  Registry& r = Registry::instance();
  // The camera source is asked for on each build and not taken from the registry like the
  // controllers.
  return new QRscanScreen(r.find<MyStorageController>(), r.find<TabletMainController>(),
                          r.find<WebsocketController>(), makeCameraSource(), parent);
}

QWidget* shareQrPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new ShareQRScreen(r.find<WebsocketController>(), r.find<MyStorageController>(),
                           r.find<TabletMainController>(), parent);
}

QWidget* equalizerPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new EqualizerScreen(r.find<WebsocketController>(), r.find<EqualizerController>(),
                             r.find<MyStorageController>(), r.find<TabletMainController>(), parent);
}

QWidget* emojiPage(QWidget* parent) {
  Registry& r = Registry::instance();
  // The run shares one choice of transition: registered here only when nobody has yet.
  if (!r.isRegistered<InteractionController>()) r.lazyPut<InteractionController>();
  return new EmojiScreen(r.find<EmojiMessageController>(), r.find<WebsocketController>(),
                         r.find<MyStorageController>(), r.find<TabletMainController>(),
                         r.find<InteractionController>(), r.find<ServerDataController>(), parent);
}

QWidget* onAirPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new SingScreen(r.find<WebsocketController>(), r.find<MyStorageController>(),
                        r.find<TabletMainController>(), parent);
}

QWidget* settingsPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new SettingsScreen(r.find<WebsocketController>(), r.find<MyStorageController>(),
                            r.find<TabletMainController>(), r.find<ServerDataController>(), parent);
}

QWidget* adminPage(QWidget* parent) {
  Registry& r = Registry::instance();
  // The run shares one device list and one Wi-Fi state: registered here only when nobody has yet.
  if (!r.isRegistered<AudioDeviceController>()) r.lazyPut<AudioDeviceController>();
  // Checked apart from the audio controller, because either one may have been registered without
  // the other.
  if (!r.isRegistered<WifiConnectController>()) r.lazyPut<WifiConnectController>();
  return new AdminScreen(
      {r.find<WebsocketController>(), r.find<MyStorageController>(), r.find<ServerDataController>(),
       r.find<TabletMainController>(), r.find<AdminController>(), r.find<AudioDeviceController>(),
       r.find<WifiConnectController>()},
      parent);
}

QWidget* diskInfoPage(QWidget* parent) {
  return new DiskInfoWidget(Registry::instance().find<ServerDataController>(), parent);
}

QWidget* vidlanePage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new YtScreen(r.find<YtController>(), r.find<WebsocketController>(), r.find<MyStorageController>(),
                      r.find<TabletMainController>(), parent);
}

QWidget* vidlaneDownloadsPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new YtDownloadScreen(r.find<YtController>(), r.find<WebsocketController>(),
                              r.find<TabletMainController>(), parent);
}

// The TV-channel pages: the browser, the favourites and the player's TV-mode page.
ChannelMenuControllers channelControllers() {
  Registry& r = Registry::instance();
  // TabletMainScreen makes the same call in its constructor; repeating it keeps a state that is
  // already registered. Here it makes the find for VideoController below independent of that
  // screen.
  registerVideoController();
  return {r.find<WebsocketController>(), r.find<MyStorageController>(), r.find<ServerDataController>(),
          r.find<TabletMainController>(), r.find<VideoController>()};
}

QWidget* tvShowPage(QWidget* parent) {
  return new TevloraScreen(Registry::instance().find<TevloraController>(), channelControllers(), parent);
}

QWidget* tvFavoritesPage(QWidget* parent) {
  return new TevloraFavoriteScreen(Registry::instance().find<TevloraController>(), channelControllers(),
                                   parent);
}

QWidget* tvModePage(QWidget* parent) {
  Registry& r = Registry::instance();
  auto* link = r.find<WebsocketController>();
  auto* storage = r.find<MyStorageController>();
  // With no link or no current server the address part is empty, and the page is built all the
  // same.
  const QString ip = link && link->currentServer() ? link->currentServer()->serverIP : QString();
  // A copy taken at build time: a later change of the port or password does not reach a page that
  // is already open, only the next one built. Without the store the default settings apply.
  const Settings settings = storage ? storage->settings() : Settings();
  return new WebViewScreen(WebViewScreen::addressFor(ip, settings.tvmodePort, settings.tvmodePassword),
                           parent);
}

QString currentLibraryName() {
  // Looked up on each call, so the title names the library open at that moment. Without the
  // controller the result is an empty text, which still counts as a title and replaces the one
  // shown.
  auto* library = Registry::instance().find<LibraryDetailController>();
  return library ? library->libraryName() : QString();
}

// ---- the table -------------------------------------------------------------------------------------------

// A row without a builder names the page that will fill it.
std::vector<PageRow> makeTable() {
  using enum PageId;
  // Within this function the name Settings means the page id and hides the settings struct that
  // tvModePage uses.
  constexpr auto transient = PageFlow::Transient;
  const auto unchanged = PageTitle::unchanged();
  // Designated initialisers have to follow the members' declaration order, so a row lists id,
  // build, title, drawerEntry, flow and shell in that order. Members left out take their defaults.
  // A detail page names its parent's entry, as CollectionItems does with Collections, which is
  // what litPagesOf collects.
  return {
      {.id = Home, .build = homePage, .title = "Home", .drawerEntry = Home},
      {.id = Collections, .build = collectionsPage, .title = "Collection", .drawerEntry = Collections},
      {.id = Equalizer, .build = equalizerPage, .title = "Equalizer", .drawerEntry = Equalizer},
      {.id = Favorites, .build = favoritesPage, .title = "Favorite", .drawerEntry = Favorites},
      {.id = Emoji, .build = emojiPage, .title = "Emoji", .drawerEntry = Emoji},
      {.id = FileUpload, .build = fileUploadPage, .title = "File Upload", .drawerEntry = FileUpload},
      {.id = NetworkDrive, .build = networkDrivePage, .title = "Network File", .drawerEntry = NetworkDrive},
      {.id = TvShow, .build = tvShowPage, .title = "TV Show", .drawerEntry = TvShow},
      {.id = Vidlane, .build = vidlanePage, .title = "Vidlane", .drawerEntry = Vidlane},
      {.id = ShareQr, .build = shareQrPage, .title = "Share QR", .drawerEntry = ShareQr},
      {.id = Connection,
       .build = connectionPage,
       .title = "Connect",
       .flow = transient,
       .shell = ShellFlag::MakerSubtitle},
      {.id = CollectionItems,
       .build = collectionItemsPage,
       .title = "Collection",
       .drawerEntry = Collections},
      {.id = UserFiles, .build = userFilesPage, .title = "User File", .drawerEntry = UserFiles},
      {.id = NetworkFilePlayer, .build = playerFilePage, .title = unchanged, .drawerEntry = NetworkDrive},
      {.id = TvFavorites, .build = tvFavoritesPage, .title = "TV Favorite", .drawerEntry = TvShow},
      {.id = VidlaneDownloads, .build = vidlaneDownloadsPage, .title = "Vidlane", .drawerEntry = Vidlane},
      {.id = NewPlayer,
       .build = newPlayerPage,
       .title = "New Player",
       .flow = transient,
       .shell = ShellFlag::MakerSubtitle},
      {.id = EditPlayer,
       .build = editPlayerPage,
       .title = "Edit Player",
       .flow = transient,
       .shell = ShellFlag::MakerSubtitle},
      {.id = QrScan,
       .build = qrScanPage,
       .title = "QR Scan",
       .flow = transient,
       .shell = ShellFlag::MakerSubtitle},
      {.id = Settings, .build = settingsPage, .title = "Setting", .drawerEntry = Settings},
      // Never stored as a page index: the entry logs out, which opens the connection page.
      {.id = Logout, .build = connectionPage, .title = "Connect", .drawerEntry = Logout, .flow = transient},
      {.id = TvMode,
       .build = tvModePage,
       .title = "TV Mode",
       .drawerEntry = TvMode,
       .shell = ShellFlag::ReachBottomOnTablet},
      {.id = StreamPlayer, .build = streamPlayerPage, .title = unchanged, .drawerEntry = TvShow},
      {.id = VidlanePlayer,
       .build = onlineVideoPlayerPage,
       .title = "Vidlane",
       .drawerEntry = Vidlane,
       .shell = ShellFlag::HideHeader | ShellFlag::HideBackdrop},  // YtVideoPlayerScreen
      {.id = Admin, .build = adminPage, .title = "Admin", .drawerEntry = Admin},
      {.id = DiskInfo, .build = diskInfoPage, .title = "Disk Info"},
      {.id = Libraries, .build = librariesPage, .title = unchanged, .drawerEntry = Home},
      // A reconnect starts again from home, where the library is chosen.
      {.id = LibraryDetail,
       .build = libraryDetailPage,
       .title = PageTitle::from(currentLibraryName),
       .drawerEntry = Home,
       .resumeAt = Home},
      {.id = Artists, .build = artistsPage, .title = "Artist", .drawerEntry = Home},
      {.id = Queue, .build = queuePage, .title = unchanged, .flow = transient},
      {.id = LibraryItemPlayer, .build = playerFilePage, .title = unchanged, .drawerEntry = Home},
      {.id = OnAir, .build = onAirPage, .title = "On Air", .drawerEntry = OnAir},
  };
}

const std::vector<PageRow>& rows() {
  // Built on the first call and constant from then on, so references and pointers to its rows stay
  // valid for the rest of the run.
  static const std::vector<PageRow> table = makeTable();
  return table;
}

const QHash<int, int>& positions() {
  // Lets the rows stand in any order, as a page is found by its id and not by its place. Each id
  // should have one row: insert overwrites, so with a duplicate the later row would answer every
  // lookup.
  static const QHash<int, int> byIndex = [] {
    QHash<int, int> out;
    for (int i = 0; i < int(rows().size()); ++i) out.insert(toIndex(rows()[i].id), i);
    return out;
  }();
  return byIndex;
}

}  // namespace

const std::vector<PageRow>& pageTable() { return rows(); }

const PageRow* pageRowOf(int index) {
  // An unknown index, such as the -1 that TabletMainScreen starts with, gives null; the functions
  // below each handle that case.
  const auto it = positions().constFind(index);
  return it == positions().constEnd() ? nullptr : &rows()[*it];
}

PageEntry pageEntryFor(int index) {
  const PageRow* row = pageRowOf(index);
  // Covers both an index without a row and a row whose builder is empty, so the caller can run the
  // builder without a check.
  if (!row || !row->build) return {connectionPage, QStringLiteral("Connect")};
  // The title is worked out now, not when the table was built. For LibraryDetail this calls
  // currentLibraryName, so the library has to be set before the page index changes, or the title
  // names the earlier one.
  return {row->build, row->title.text()};
}

bool isTransientPage(int index) {
  const PageRow* row = pageRowOf(index);
  // An index without a row counts as not transient.
  return row && row->flow == PageFlow::Transient;
}

ShellFlags shellFlagsOf(int index) {
  const PageRow* row = pageRowOf(index);
  return row ? row->shell : ShellFlags();
}

QList<PageId> litPagesOf(PageId entryPage) {
  // The entry's own page comes first and the others follow in table order: Home gives Home,
  // Libraries, LibraryDetail, Artists and LibraryItemPlayer. Since it is already in the list, the
  // loop leaves out the row whose id is the entry itself.
  QList<PageId> out{entryPage};
  for (const PageRow& row : rows())
    if (row.drawerEntry == entryPage && row.id != entryPage) out << row.id;
  return out;
}

int resumeIndexFor(int lastIndex) {
  const PageRow* row = pageRowOf(lastIndex);
  // LibraryDetail becomes Home, while Queue, which has no resumeAt, comes back as it is. An
  // unknown index is also returned unchanged and ends at the connection page once pageEntryFor
  // sees it. The flow is not looked at here; isTransientPage answers that separately.
  return row && row->resumeAt ? toIndex(*row->resumeAt) : lastIndex;
}

}  // namespace korvane
