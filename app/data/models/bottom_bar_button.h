#pragma once

#include <QString>

namespace korvane {

// One button of the bottom control bar as the settings keep it: identity, the name the settings screen
// lists, and whether the bar shows it.
struct BottomBarButton {
  QString id;
  QString label;
  bool isVisible = true;

  bool operator==(const BottomBarButton&) const = default;
};

}  // namespace korvane
