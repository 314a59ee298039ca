#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "core/routes/page_ids.h"

class QWidget;

namespace korvane {

class MyStorageController;
class ServerDataController;
class TabletMainController;
class WebsocketController;
class Settings;

// The four shared controllers, looked up in the registry at the first read and kept afterwards (looked up
// again only when the kept one has been destroyed, as between tests).
[[nodiscard]] WebsocketController* websocketcontroller();
[[nodiscard]] ServerDataController* serverdatacontroller();
[[nodiscard]] MyStorageController* storagecontroller();
[[nodiscard]] TabletMainController* tabletcontroller();

// One entry of the main navigation list: an icon (a glyph of the icon font with an optional colour of its
// own), a label, the pages for which it is lit (the page table's lit set; the first one opens on a tap), or
// a divider.
struct DrawerMenuEntry {
  char16_t glyph = 0;
  QColor colour;  // invalid: no colour of its own (drawn dim white, or in the theme colour when lit)
  QString label;
  QList<PageId> pages;
  bool divider = false;

  [[nodiscard]] bool isLitOn(int pageIndex) const { return pages.contains(pageIdOf(pageIndex)); }
};

// The entry list for the settings and the player's feature map (nullptr: an empty map), in its fixed order.
[[nodiscard]] QList<DrawerMenuEntry> drawerMenuItems(const Settings& settings, const ServerDataController* data);
// The entry list for the registered controllers' present state.
[[nodiscard]] QList<DrawerMenuEntry> drawerMenuItems();

// A tap on an entry: "Logout" ends the session, any other entry opens its first page; both leave the
// drawer collapsed.
void onDrawerMenuTap(const QList<PageId>& pages);

// The drawer (rows of icon and label) and the 70-wide icon rail (icons, the label as tooltip). Both follow
// the settings, the feature map, the page index and the drawer flag.
[[nodiscard]] QWidget* buildDrawer(QWidget* parent = nullptr);
[[nodiscard]] QWidget* buildIconRail(QWidget* parent = nullptr);

}  // namespace korvane
