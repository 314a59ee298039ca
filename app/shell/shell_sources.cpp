/*
 * Fills two source structs with controllers' observables and with callbacks, so that the widgets
 * given them can show state and act on it. The callbacks that need a controller look it up when
 * they run, not when the struct is filled, and cope with getting none. A drawer tap passes through
 * one function, which ends in a logout or a page change and then collapses the drawer.
 */
#include "shell/shell_sources.h"

#include "core/commands/link_commands.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shell/page_table.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDrawer, "korvane.drawer")

namespace korvane {

namespace {
void flip(Observable<bool> TabletMainController::*flag) {
  // The call operator reads the flag's present value and set() writes its opposite. The member
  // pointer picks the flag, so one helper serves both the drawer and the playlist toggle.
  if (auto* tablet = tabletcontroller()) (tablet->*flag).set(!(tablet->*flag)());
}
}  // namespace

void onDrawerMenuTap(const QList<PageId>& pages) {
  auto* tablet = tabletcontroller();
  // Logout wins wherever it stands in the list: {Home, Logout} logs out and sets no page index
  // here.
  if (pages.contains(PageId::Logout)) {
    qCInfo(lcDrawer) << "logout from the navigation list";
    if (auto* link = websocketcontroller()) link->wsLogout();
  } else if (tablet) {
    // An entry without pages falls back to Home, since first() must not be called on an empty
    // list.
    tablet->setSelectedMenuIndex(pages.isEmpty() ? PageId::Home : pages.first());
  }
  if (tablet && !tablet->isDrawerCollapsed()) tablet->isDrawerCollapsed.set(true);
}

QString headerSubtitleFor(int pageIndex, const QString& serverName) {
  if (shellFlagsOf(pageIndex).testFlag(ShellFlag::MakerSubtitle)) {
    return QString::fromLatin1(HudGlobalHeader::kMakerAddress);
  }
  return HudGlobalHeader::playerSubtitle(serverName);
}

DrawerMenuSource drawerMenuSource() {
  DrawerMenuSource source;
  if (auto* storage = storagecontroller()) source.settings = storage->settings;
  source.isGranted = [](const char* key) {
    auto* data = serverdatacontroller();
    // Without server data no key counts as granted.
    return data && data->isGranted(key);
  };
  source.litPages = &litPagesOf;
  source.featureMap = serverdatacontroller();
  if (auto* tablet = tabletcontroller()) {
    source.selectedMenuIndex = tablet->selectedMenuIndex;
    source.isDrawerCollapsed = tablet->isDrawerCollapsed;
  }
  source.onTap = &onDrawerMenuTap;
  return source;
}

HudHeaderSource hudHeaderSource() {
  HudHeaderSource source;
  if (auto* storage = storagecontroller()) source.settings = storage->settings;
  if (auto* link = websocketcontroller()) {
    source.isConnected = link->isConnected;
    source.currentServer = link->currentServer;
  }
  if (auto* tablet = tabletcontroller()) {
    source.selectedMenuIndex = tablet->selectedMenuIndex;
    source.pageTitle = tablet->pageTitle;
    source.isDrawerCollapsed = tablet->isDrawerCollapsed;
    source.isPlaylistOpen = tablet->isPlaylistOpen;
  }
  source.subtitleFor = &headerSubtitleFor;
  source.toggleDrawer = [] { flip(&TabletMainController::isDrawerCollapsed); };
  source.powerOff = [](const QString& adminKey) {
    if (auto* link = websocketcontroller()) link->sendCommandToPlayer(cmd::powerOff(adminKey));
  };
  source.logout = [] {
    if (auto* link = websocketcontroller()) link->wsLogout();
  };
  source.toggleQueue = [] { flip(&TabletMainController::isPlaylistOpen); };
  source.openRemoteControl = [] { RemoteControlDialog::showPanel(); };
  return source;
}

}  // namespace korvane
