#pragma once

#include <QString>

namespace korvane {

// A screen transition the player offers for reactions.
struct TransitionInfo {
  QString name;
  QString description;

  bool operator==(const TransitionInfo&) const = default;
};

}  // namespace korvane
