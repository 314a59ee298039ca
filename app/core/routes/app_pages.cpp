#include "core/routes/app_pages.h"

#include "core/bindings/splash_binding.h"
#include "features/splash/splash_screen.h"
#include "shell/main.h"

namespace korvane {

std::vector<RouteEntry> AppPages::pages() {
  return {
      {kSplash, [] { return new SplashScreen; }, &SplashBinding::dependencies},
      {kMain, [] { return new TabletMainScreen; }, &SplashBinding::dependencies},
      {kEndSession, [] { return new QWidget; }, &SplashBinding::dependencies},
  };
}

}  // namespace korvane
