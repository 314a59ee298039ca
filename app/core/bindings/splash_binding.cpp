#include "core/bindings/splash_binding.h"

#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/wifi_connect_controller.h"
#include "features/artists/artists_controller.h"
#include "features/emoji/emoji_message_controller.h"
#include "features/emoji/interaction_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/favorite/favorite_controller.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/login/server_discovery_controller.h"
#include "features/networkdrive/network_drive_controller.h"
#include "features/playlist/playlis_collection_detail_controller.h"
#include "features/playlist/playlist_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/splash/splash_controller.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/tvshow/tv_show_player_controller.h"
#include "features/vidlane/yt_controller.h"
#include "shared/theme/theme.h"

namespace korvane {

void SplashBinding::dependencies() {
  Registry& r = Registry::instance();
  // Every accent follows the theme colour of the stored settings.
  if (r.isRegistered<MyStorageController>()) {
    auto* storage = r.find<MyStorageController>();
    theme::followThemeColour(storage->settings, storage);
  }
  r.lazyPut<SplashController>();
  // The link is re-created on demand: after a disposal the next lookup builds a new one.
  r.lazyPut<WebsocketController>(Lifetime::LazyRecreated);
  r.lazyPut<ServerDataController>([] {
    auto* data = new ServerDataController;
    // The exclusion keywords come from the settings as they are at the time of each test.
    data->setExclusionTest([](const QString& text) {
      auto* storage = Registry::instance().find<MyStorageController>();
      return storage && storage->settings().isExcluded(text);
    });
    if (auto* storage = Registry::instance().find<MyStorageController>()) {
      storage->setFeatureMapSource([data] { return data->gas; });
    }
    return data;
  });
  r.lazyPut<AdminController>();
  r.lazyPut<LibraryDetailController>();
  r.lazyPut<PlaylistController>();
  r.lazyPut<PlaylisCollectionDetailController>();
  r.lazyPut<EqualizerController>();
  r.lazyPut<EmojiMessageController>();
  r.lazyPut<FileUploadController>();
  r.lazyPut<NetworkDriveController>();
  r.lazyPut<TevloraController>();
  r.lazyPut<TvShowPlayerController>();
  r.lazyPut<YtController>();
  r.lazyPut<ArtistsController>();
  r.lazyPut<FavoriteController>();
  r.lazyPut<InteractionController>();
  r.lazyPut<WifiConnectController>();
  r.lazyPut<AudioDeviceController>();
  // The discovery outlives the connection page, so that at most one scan ever runs.
  registerServerDiscovery();
}

}  // namespace korvane
