#include "core/bindings/splash_binding.h"

#include "core/helpers/registry.h"
#include "features/splash/splash_controller.h"

namespace korvane {

void SplashBinding::dependencies() {
  Registry& registry = Registry::instance();
  registry.lazyPut<SplashController>();
}

}  // namespace korvane
