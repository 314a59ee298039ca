#pragma once

namespace korvane {

// Registers the lazily built controllers of the app. Runs each time a route is entered; types already
// registered keep their registration and instance.
struct SplashBinding {
  static void dependencies();
};

}  // namespace korvane
