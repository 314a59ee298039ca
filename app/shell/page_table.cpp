#include "shell/page_table.h"

#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/home/home_menu_screen.h"
#include "features/library/library_detail_controller.h"
#include "features/login/edit_server_screen.h"
#include "features/login/login_screen.h"
#include "features/login/new_server_screen.h"
#include "features/remote/websocket_controller.h"
#include "shell/queue_placeholder.h"
#include "shell/tabletmain_controller.h"

#include <QHash>

namespace korvane {

namespace {

using Builder = std::function<QWidget*(QWidget*)>;

template <typename T>
Builder make() {
  return [](QWidget* parent) -> QWidget* { return new T(parent); };
}

QWidget* homePage(QWidget* parent) {
  Registry& r = Registry::instance();
  const LibraryControllers controllers{r.find<WebsocketController>(), r.find<MyStorageController>(),
                                       r.find<LibraryDetailController>(), r.find<ArtistsController>(),
                                       r.find<TabletMainController>()};
  return new HomeMenuScreen(controllers, r.find<ServerDataController>(), parent);
}

const QString kUnchanged = QStringLiteral("\x01");  // marks "the title stays as it is" in the table below

struct Row {
  Builder build;  // empty: the page is not part of the app yet (shows the connection page)
  QString title;
};

// Index -> page and title. A page that joins the app later only fills in its builder here.
const QHash<int, Row>& table() {
  static const QHash<int, Row> rows = {
      {0, {homePage, "Home"}},
      {1, {{}, "Collection"}},         // PlaylistCollectionScreen
      {2, {{}, "Equalizer"}},          // EqualizerScreen
      {3, {{}, "Favorite"}},           // FavoriteScreen
      {4, {{}, "Emoji"}},              // EmojiScreen
      {5, {{}, "File Upload"}},        // FileUploadScreen
      {6, {{}, "Network File"}},       // NetworkDriveScreen
      {7, {{}, "TV Show"}},            // TevloraScreen
      {8, {{}, "Vidlane"}},            // YtScreen
      {9, {{}, "Share QR"}},           // ShareQRScreen
      {10, {make<LoginScreen>(), "Connect"}},
      {11, {{}, "Collection"}},        // PlaylistCollectionDetailScreen
      {51, {{}, "User File"}},         // UserFileScreen
      {61, {{}, kUnchanged}},          // VideoPlayerRouter
      {71, {{}, "TV Favorite"}},       // TevloraFavoriteScreen
      {81, {{}, "Vidlane"}},           // YtDownloadScreen
      {101, {make<NewServerScreen>(), "New Player"}},
      {102, {make<EditServerScreen>(), "Edit Player"}},
      {103, {{}, "QR Scan"}},          // QRscanScreen
      {111, {{}, "Setting"}},          // SettingsScreen
      {123, {{}, "TV Mode"}},          // WebViewScreen on the TV-mode address
      {781, {{}, kUnchanged}},         // VideoScreen
      {871, {{}, "Vidlane"}},          // YtVideoPlayerScreen
      {999, {{}, "Admin"}},            // AdminScreen
      {1000, {{}, "Disk Info"}},       // DiskInfoWidget
      {1101, {{}, kUnchanged}},        // LibrarySwiperScreen
      {1102, {{}, kUnchanged}},        // LibraryDetailSwiperScreen (title: the current library's name)
      {1103, {{}, "Artist"}},          // ArtistScreen
      {1200, {make<QueuePlaceholder>(), kUnchanged}},  // the queue page
      {11021, {{}, kUnchanged}},       // VideoPlayerRouter
      {11101, {{}, "On Air"}},         // SingScreen
  };
  return rows;
}

}  // namespace

PageEntry pageEntryFor(int index) {
  const auto& rows = table();
  const auto it = rows.constFind(index);
  if (it == rows.constEnd() || !it->build) return {make<LoginScreen>(), QStringLiteral("Connect")};
  if (it->title == kUnchanged) return {it->build, std::nullopt};
  return {it->build, it->title};
}

}  // namespace korvane
