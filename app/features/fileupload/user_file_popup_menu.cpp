/*
 * Builds the menu of a user file and carries out the row chosen in it. Both ways of opening it, at
 * a touch point or below a button, make a new menu and pass the choice through fileMenuClosed() to
 * the same handler. The handler sends queue choices to the player and applies the watched mark to
 * the local storage.
 */
#include "features/fileupload/user_file_popup_menu.h"

#include "core/commands/file_commands.h"
#include "core/helpers/player_path.h"
#include "data/my_storage_controller.h"
#include "features/networkdrive/file_menu_button.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/file_menu_rows.h"
#include "shared/widgets/item_menu.h"

#include <QAction>

namespace korvane {

// Both the mark row and the handler take their key from here, so the state shown and the entry
// toggled belong to the same file.
QString UserFilePopupMenu::watchedKey(const QString& root, const QString& name) {
  return PlayerPath::forwardSlashes(PlayerPath::join(root, name));
}

// The mark row appears only with storage present and its setting on; the queue rows are added
// regardless.
AppMenu* UserFilePopupMenu::_buildUserMenuItems(const FilePageControllers& c, QWidget* context,
                                                const QString& root, const FileEntry& entry) {
  AppMenu* menu = ItemMenu::create(context);
  menu->setAccessibleName(QStringLiteral("User file menu"));
  file_menu::addQueueRows(menu, theme::accentColour());
  if (c.storage && c.storage->settings().isMarkAsEnabled) {
    addWatchedMarkRow(menu, c.storage, watchedKey(root, entry.name));
  }
  return menu;
}

// Turns the row's value into an action: "addtonext", for instance, becomes the userFileToNext
// command. An unknown value leaves the command empty and nothing is sent.
void UserFilePopupMenu::_handleUserSelection(const FilePageControllers& c, const QString& value,
                                             const QString& root, const FileEntry& entry) {
  // Queue commands take this argument, while the watched list uses watchedKey(); the two are not
  // interchangeable.
  const QString argument = queueArgument(root, entry.name);
  QString command;
  if (value == QLatin1String("play_now"))
    command = cmd::userFilePlayNow(argument);
  else if (value == QLatin1String("addtonext"))
    command = cmd::userFileToNext(argument);
  else if (value == QLatin1String("playlist"))
    command = cmd::userFileToPlaylist(argument);
  if (!command.isEmpty() && c.link) c.link->sendCommandToPlayer(command);
  if (value == QLatin1String("mark_as") && c.storage)
    c.storage->toggleWatchedList(watchedKey(root, entry.name));
}

void UserFilePopupMenu::show(const FilePageControllers& c, QWidget* context, const QString& root, int index,
                             const FileEntry& entry, QPoint globalTouch) {
  // The menu hangs off the window: a choice may rebuild the listing that opened it.
  AppMenu* menu = _buildUserMenuItems(c, context->window(), root, entry);
  ItemMenu::showAt(menu, globalTouch, fileMenuClosed(c, root, index, entry, &_handleUserSelection));
}

QWidget* UserFilePopupMenu::buildTrailingMenu(const FilePageControllers& c, QWidget* parent,
                                              const QString& root, int index, const FileEntry& entry) {
  // The lambda copies its data because it runs on a later press, after the references passed in
  // may have gone.
  return buildFileMenuButton(parent, entry.name, [c, root, index, entry](QWidget* button) {
    AppMenu* menu = _buildUserMenuItems(c, button->window(), root, entry);
    ItemMenu::showBelow(menu, button, fileMenuClosed(c, root, index, entry, &_handleUserSelection));
  });
}

}  // namespace korvane
