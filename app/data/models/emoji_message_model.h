#pragma once

#include "core/helpers/json.h"

namespace korvane {

// The player's emoji entries (positional lists: 0 the id, 2 the image as Base64 text) and prepared
// messages (positional lists: 1 the text), as the player sent them.
struct EmojiMessageModel {
  Json emoji = Json::array();
  Json message = Json::array();

  bool operator==(const EmojiMessageModel&) const = default;
};

}  // namespace korvane
