#include "shared/widgets/display_control.h"

namespace korvane {

namespace {
DisplayControl* g_instance = nullptr;
}

DisplayControl::Orientations DisplayControl::allOrientations() {
  return Orientation::PortraitUp | Orientation::LandscapeLeft | Orientation::PortraitDown |
         Orientation::LandscapeRight;
}

DisplayControl& DisplayControl::instance() {
  static DisplayControl fallback;
  return g_instance ? *g_instance : fallback;
}

void DisplayControl::setInstance(DisplayControl* control) { g_instance = control; }

}  // namespace korvane
