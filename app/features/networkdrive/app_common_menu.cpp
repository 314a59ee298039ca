/*
 * Builds the menu of a network file and turns the picked row into a player command or a change of
 * this app's state. Both ways of opening it create a fresh menu and differ only in where it is
 * placed. Each passes _handleSelection to fileMenuClosed, which calls it with the row's string
 * value once the menu has closed, so the values given to the rows must match those compared there.
 */
#include "features/networkdrive/app_common_menu.h"

#include "core/commands/player_commands.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/networkdrive/file_menu_button.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/file_menu_rows.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/media_glyphs.h"
#include "shell/tabletmain_controller.h"

#include <QAction>

namespace korvane {

AppMenu* AppCommonMenu::_buildMenuItems(const FilePageControllers& c, QWidget* context,
                                        const FileEntry& entry) {
  AppMenu* menu = ItemMenu::create(context);
  menu->setAccessibleName(QStringLiteral("File menu"));
  file_menu::addQueueRows(menu, theme::accentColour());
  // A copy taken as the menu is built, so a settings change while it is open adds or removes no
  // row. Without storage the defaults of Settings decide on the device row, and the mark row is
  // left out because it needs the storage itself.
  const Settings settings = c.storage ? c.storage->settings() : Settings{};
  if (settings.isPlayOnDevice)
    ItemMenu::_menuRow(menu, QStringLiteral("play_local"), media_glyphs::kDevices,
                       QStringLiteral("Play on Device"), theme::colour(theme::kLightBlue));
  if (settings.isMarkAsEnabled && c.storage) {
    addWatchedMarkRow(menu, c.storage, entry.fullPath);
  }
  return menu;
}

void AppCommonMenu::_handleSelection(const FilePageControllers& c, const QString& value, const QString& root,
                                     const FileEntry& entry) {
  // For root "/media" and name "a.mp4" this is "/media,,a.mp4"; the queue commands and the local
  // player share it.
  const QString argument = queueArgument(root, entry.name);
  QString command;
  if (value == QLatin1String("play_now"))
    command = cmd::keyedText(QStringLiteral("addnetworkfileplaynow"), argument);
  else if (value == QLatin1String("addtonext"))
    command = cmd::keyedText(QStringLiteral("addnetworkfiletonext"), argument);
  else if (value == QLatin1String("playlist"))
    command = cmd::keyedText(QStringLiteral("addnetworkfiletoplaylist"), argument);
  // A queue choice ends here even without a link, in which case nothing is sent.
  if (!command.isEmpty()) {
    if (c.link) c.link->sendCommandToPlayer(command);
    return;
  }
  if (value == QLatin1String("play_local")) {
    // The player page reads these four in this order, so the id is written first.
    if (c.library) {
      c.library->playId.set(QStringLiteral("network"));
      c.library->playTitle.set(entry.name);
      c.library->playFilePath.set(entry.fullPath);
      c.library->playNetworkFile.set(argument);
    }
    // Switched last, so the four values are already set when the page index changes.
    if (c.tablet) c.tablet->setSelectedMenuIndex(PageId::NetworkFilePlayer);
  } else if (value == QLatin1String("mark_as")) {
    // The same key the mark row was built with, so the toggle and the row's state concern one
    // item.
    if (c.storage) c.storage->toggleWatchedList(entry.fullPath);
  }
}

void AppCommonMenu::show(const FilePageControllers& c, QWidget* context, const QString& root, int index,
                         const FileEntry& entry, QPoint globalTouch) {
  // The menu hangs off the window: a choice may replace the page or the listing that opened it.
  AppMenu* menu = _buildMenuItems(c, context->window(), entry);
  // fileMenuClosed runs as an argument, so the highlight is set before the menu appears.
  ItemMenu::showAt(menu, globalTouch, fileMenuClosed(c, root, index, entry, &_handleSelection));
}

QWidget* AppCommonMenu::buildFileMenu(const FilePageControllers& c, QWidget* parent, const QString& root,
                                      int index, const FileEntry& entry) {
  // Everything is captured by value because the button outlives this call; the controllers behind
  // c must outlive the button. Building at each press picks up the current settings and mark.
  return buildFileMenuButton(parent, entry.name, [c, root, index, entry](QWidget* button) {
    AppMenu* menu = _buildMenuItems(c, button->window(), entry);
    ItemMenu::showBelow(menu, button, fileMenuClosed(c, root, index, entry, &_handleSelection));
  });
}

}  // namespace korvane
