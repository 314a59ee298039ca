#pragma once

#include "core/helpers/json.h"

namespace korvane {

// The player's flying-text configuration: messages that move across the player's screen. The templates
// are the player's objects as sent ("name", "text", "isShow").
struct FlyingTextData {
  Json templates = Json::array();
  bool isShow = false;
  bool randomColor = false;
  bool animation = false;

  bool operator==(const FlyingTextData&) const = default;
};

}  // namespace korvane
