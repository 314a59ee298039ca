#pragma once

#include "shared/widgets/drawer.h"
#include "shared/widgets/hud_global_header.h"
#include "shared/widgets/mobile/mobile_login_appbar.h"

#include <QList>

namespace korvane {

// What the shared parts of the main screen show and do, taken from the registered controllers: the
// shell hands these to the drawer, the rail, the header and the connection page's app bar, which know no
// controller themselves.
[[nodiscard]] DrawerMenuSource drawerMenuSource();
[[nodiscard]] HudHeaderSource hudHeaderSource();
[[nodiscard]] MobileLoginAppbarSource mobileLoginAppbarSource();

// A tap on a navigation entry: "Logout" ends the session, any other entry opens its first page; both leave
// the drawer collapsed.
void onDrawerMenuTap(const QList<int>& pages);

}  // namespace korvane
