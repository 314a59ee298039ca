#pragma once

#include "core/helpers/observed_value.h"
#include "core/routes/page_ids.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace korvane {

class Controller;
class MyStorageController;
class ServerDataController;
class Settings;
class TabletMainController;
class WebsocketController;

// The four shared controllers, looked up in the registry at the first read and kept afterwards (looked up
// again only when the kept one has been destroyed, as between tests). They are defined with the shell,
// which knows the controllers; the shared widgets themselves get what they show from their owners.
[[nodiscard]] WebsocketController* websocketcontroller();
[[nodiscard]] ServerDataController* serverdatacontroller();
[[nodiscard]] MyStorageController* storagecontroller();
[[nodiscard]] TabletMainController* tabletcontroller();

// One entry of the main navigation list: an icon (a glyph of the icon font with an optional colour of its
// own, or a picture), a label, the pages for which it is lit (the page table's lit set; the first one opens
// on a tap), or a divider.
struct DrawerMenuEntry {
  char16_t glyph = 0;
  QColor colour;  // invalid: no colour of its own (drawn dim white, or in the theme colour when lit)
  QString label;
  QList<PageId> pages;
  bool divider = false;
  QString picture;  // the stem of a picture of the assets drawn as it is in place of the glyph

  [[nodiscard]] bool isLitOn(int pageIndex) const { return pages.contains(pageIdOf(pageIndex)); }
};

// Whether the player's feature map grants a key (its value is the boolean true).
using FeatureTest = std::function<bool(const char* key)>;
// The pages that light the entry opening a page: that page first (a tap opens it), then the others.
using LitPages = std::function<QList<PageId>(PageId entryPage)>;

// What the drawer and the rail show and what a tap does, handed in by their owner. Every part may be
// left out: no settings read as the defaults, nothing is granted, an entry is lit only on the page it
// opens, no page index lights nothing, no flag shows the labels.
struct DrawerMenuSource {
  ObservedValue<Settings> settings;
  FeatureTest isGranted;
  LitPages litPages;
  // Raises its rebuild signal after the feature map was replaced (the map itself has no change signal).
  const Controller* featureMap = nullptr;
  ObservedValue<int> selectedMenuIndex;
  ObservedValue<bool> isDrawerCollapsed;
  // A tap on an entry, with its pages.
  std::function<void(const QList<PageId>& pages)> onTap;
};

// The entry list for the settings, the player's feature map and the lit pages of the source, in its
// fixed order.
[[nodiscard]] QList<DrawerMenuEntry> drawerMenuItems(const Settings& settings,
                                                     const DrawerMenuSource& source);

// The drawer (rows of icon and label) and the 70-wide icon rail (icons, the label as tooltip). Both follow
// the settings, the feature map, the page index and the drawer flag.
[[nodiscard]] QWidget* buildDrawer(DrawerMenuSource source, QWidget* parent = nullptr);
[[nodiscard]] QWidget* buildIconRail(DrawerMenuSource source, QWidget* parent = nullptr);

}  // namespace korvane
