#include "features/tvshow/channel_popup_menu.h"

#include "core/commands/library_commands.h"
#include "core/commands/player_commands.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/player/player_glyphs.h"
#include "features/player/video_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/tvshow/channel_rows.h"
#include "shared/theme/palette.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/media_glyphs.h"
#include "shell/tabletmain_controller.h"

#include <QAction>

namespace korvane {

namespace {

bool grantsAr(const Json& gas) {
  if (!gas.is_object()) return false;
  const auto it = gas.find("ar");
  return it != gas.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

QList<ChannelPopupMenu::Entry> ChannelPopupMenu::_buildChannelMenuItems(const Json& gas,
                                                                        const Settings& settings,
                                                                        const QColor& accent) {
  const QColor grey = theme::colour(theme::kSilver);
  QList<Entry> entries{
      {"play_now", "Play Now", player_glyphs::kPlayCircle, accent},
      {"add_next", "Add to Next", player_glyphs::kQueuePlayNext, grey},
      {"add_list", "Add to Playlist", player_glyphs::kPlaylistAdd, grey},
  };
  if (!grantsAr(gas)) return entries;
  if (settings.isPlayOnDevice) {
    entries << Entry{}
            << Entry{"play_device", "Play on Device", media_glyphs::kDevices,
                     theme::colour(theme::kOrangeAccent)};
  }
  if (settings.isMarkAsEnabled)
    entries << Entry{"mark_watched", "Mark Watched", media_glyphs::kCheckCircle, grey};
  return entries;
}

AppMenu* ChannelPopupMenu::show(QWidget* context, const ChannelMenuControllers& controllers,
                                const QStringList& row, QPoint position) {
  const Json gas = controllers.data ? controllers.data->gas : Json::object();
  const Settings settings = controllers.storage ? controllers.storage->settings() : Settings();
  AppMenu* menu = ItemMenu::create(context);
  menu->setAccessibleName(QStringLiteral("Channel menu"));
  for (const Entry& entry : _buildChannelMenuItems(gas, settings, theme::accentColour())) {
    if (entry.value.isEmpty())
      menu->addSeparator();
    else
      ItemMenu::_menuRow(menu, entry.value, entry.icon, entry.label, entry.colour);
  }
  ItemMenu::showAt(menu, position, [controllers, row](QAction* chosen) {
    if (chosen) _handleChannelSelection(controllers, chosen->data().toString(), row);
  });
  return menu;
}

void ChannelPopupMenu::_handleChannelSelection(const ChannelMenuControllers& c, const QString& value,
                                               const QStringList& row) {
  const QString url = row.value(channel_rows::kUrl);
  const QString name = row.value(channel_rows::kName);
  const auto send = [&c](const QString& command) {
    if (c.link) c.link->sendCommandToPlayer(command);
  };
  if (value == QLatin1String("play_now")) {
    send(cmd::pcPlayNow(url, name));
  } else if (value == QLatin1String("add_next")) {
    send(cmd::getUrlTitle(QStringLiteral("pcaddtonext"), url, name));
  } else if (value == QLatin1String("add_list")) {
    send(cmd::getUrlTitle(QStringLiteral("pcaddtolist"), url, name));
  } else if (value == QLatin1String("play_device")) {
    // The grant is read again: the player may have withdrawn it while the menu was open.
    if (!c.data || !c.data->isGranted("ar") || !c.video || !c.tablet) return;
    c.video->videoUrl.set(url);
    c.video->title.set(name);
    c.video->returnIndex.set(toIndex(PageId::TvShow));
    c.tablet->selectedMenuIndex.set(toIndex(PageId::StreamPlayer));
  } else if (value == QLatin1String("mark_watched")) {
    if (c.storage) c.storage->toggleWatchedList(url);
  }
}

}  // namespace korvane
