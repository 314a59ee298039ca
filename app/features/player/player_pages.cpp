/*
 * Builds the device player pages from controllers looked up in the registry at the moment a page
 * is opened. What to play is not passed in: the builders read it from the video or library
 * controller, so the caller must have set it there first. The values are read once, during the
 * call, and a controller that is absent yields empty strings instead of a failure.
 */
#include "features/player/player_pages.h"

#include "core/helpers/address.h"
#include "core/helpers/registry.h"
#include "data/models/server_item.h"
#include "data/my_storage_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/player/desktop_playback_controller.h"
#include "features/player/video_controller.h"
#include "features/player/video_player_desktop.h"
#include "features/player/video_screen.h"
#include "features/remote/websocket_controller.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/vidlane/yt_video_player_screen.h"
#include "shell/tabletmain_controller.h"

namespace korvane {

void registerVideoController() {
  Registry& r = Registry::instance();
  // The check keeps a second call from replacing the registration, so pages and panels go on
  // sharing one controller and its current address.
  if (!r.isRegistered<VideoController>()) r.lazyPut<VideoController>();
  (void)r.find<VideoController>();
}

QWidget* streamPlayerPage(QWidget* parent) {
  Registry& r = Registry::instance();
  auto* video = r.find<VideoController>();
  return new VideoScreen(video ? video->videoUrl() : QString(), video, r.find<TabletMainController>(),
                         r.find<WebsocketController>(), r.find<TevloraController>(),
                         r.find<MyStorageController>(), parent);
}

QWidget* playerFilePage(QWidget* parent) {
  Registry& r = Registry::instance();
  // One engine controller for the player-file pages, kept for the next entry.
  if (!r.isRegistered<DesktopPlaybackController>()) r.lazyPut<DesktopPlaybackController>();
  // These three may be null, so each value read from them below has its own fallback; the pointers
  // for the library and the link also go on to the page as they are.
  auto* library = r.find<LibraryDetailController>();
  auto* link = r.find<WebsocketController>();
  auto* storage = r.find<MyStorageController>();
  PlayerFileRequest request;
  request.mediaId = library ? library->playId() : QString();
  request.filePath = library ? library->playFilePath() : QString();
  request.password = storage ? storage->settings().tvmodePassword : QString();
  // The link can exist without a current server; the address is then empty, as it is without a
  // link.
  const QString ip = link && link->currentServer() ? link->currentServer()->serverIP : QString();
  // httpUrl may give no value for the address and port; the request then carries an empty QUrl,
  // and the page is still built.
  request.baseUrl =
      address::httpUrl(ip, storage ? storage->settings().tvmodePort : QString(), QString()).value_or(QUrl());
  return new VideoPlayerRouter(std::move(request), r.find<DesktopPlaybackController>(),
                               r.find<TabletMainController>(), link, library, parent);
}

QWidget* onlineVideoPlayerPage(QWidget* parent) {
  Registry& r = Registry::instance();
  auto* video = r.find<VideoController>();
  return new YtVideoPlayerScreen(video ? video->videoUrl() : QString(), video ? video->title() : QString(),
                                 r.find<MyStorageController>(), r.find<WebsocketController>(),
                                 r.find<TabletMainController>(), parent);
}

}  // namespace korvane
