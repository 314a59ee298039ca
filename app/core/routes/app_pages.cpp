#include "core/routes/app_pages.h"

#include "core/bindings/splash_binding.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "features/admin/admin_controller.h"
#include "features/sessionend/sessionend_screen.h"
#include "features/splash/splash_screen.h"
#include "shell/main.h"

namespace korvane {

std::vector<RouteEntry> AppPages::pages() {
  return {
      {kSplash,
       [] {
         (void)Registry::instance().find<MyStorageController>();  // looked up with the screen, not read by it
         return new SplashScreen;
       },
       &SplashBinding::dependencies},
      {kMain, [] { return new TabletMainScreen; }, &SplashBinding::dependencies},
      {kEndSession,
       [] {
         // The farewell page stands alone: a remote panel or any other dialog left open over the main
         // screen would keep sending commands behind it.
         Overlay::instance().closeAll();
         (void)Registry::instance().find<AdminController>();  // it exists from here on
         return new SessionEndScreen(Registry::instance().find<MyStorageController>());
       },
       &SplashBinding::dependencies},
  };
}

}  // namespace korvane
