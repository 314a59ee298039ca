#pragma once

#include "core/helpers/json.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace korvane {

class AppMenu;

class MyStorageController;
class ServerDataController;
class Settings;
class TabletMainController;
class VideoController;
class WebsocketController;

// What the channel menu acts on; the channel pages hand over the controllers they were given.
struct ChannelMenuControllers {
  QPointer<WebsocketController> link;
  QPointer<MyStorageController> storage;
  QPointer<ServerDataController> data;
  QPointer<TabletMainController> tablet;
  QPointer<VideoController> video;
};

// The item menu of one TV channel (a row [logo, name, stream address]): queue or play it on the player,
// play it on the device, or toggle its watched mark.
class ChannelPopupMenu final {
 public:
  struct Entry {
    QString value;  // empty: a divider
    QString label;
    char16_t icon = 0;
    QColor colour;
  };

  // Opens the menu at the global touch position; a choice acts at once, dismissing does nothing.
  static AppMenu* show(QWidget* context, const ChannelMenuControllers& controllers, const QStringList& row,
                       QPoint position);
  // The entries for the player's feature map (a flag counts only when exactly true) and the settings.
  [[nodiscard]] static QList<Entry> _buildChannelMenuItems(const Json& gas, const Settings& settings,
                                                           const QColor& accent);
  static void _handleChannelSelection(const ChannelMenuControllers& controllers, const QString& value,
                                      const QStringList& row);
};

}  // namespace korvane
