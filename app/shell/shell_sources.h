#pragma once

#include "shared/widgets/drawer.h"
#include "shared/widgets/hud_global_header.h"

#include <QList>

namespace korvane {

// What the shared parts of the main screen show and do, taken from the registered controllers: the
// shell hands these to the drawer, the rail and the header, which know no controller themselves.
[[nodiscard]] DrawerMenuSource drawerMenuSource();
[[nodiscard]] HudHeaderSource hudHeaderSource();

// A tap on a navigation entry: "Logout" ends the session, any other entry opens its first page; both leave
// the drawer collapsed.
void onDrawerMenuTap(const QList<PageId>& pages);

// The header's subtitle on a page: the maker's address on the pages the page table marks for it, else the
// player's name in brackets.
[[nodiscard]] QString headerSubtitleFor(int pageIndex, const QString& serverName);

}  // namespace korvane
