#pragma once

#include "core/helpers/json.h"

#include <QString>

#include <optional>

namespace korvane {

// One audio output device of the player: the text shown and the value that names it to the player.
struct AudioDeviceInfo {
  QString label;
  QString value;

  // label: the text form of "label", "Unknown Device" when absent or null; value: the text form of
  // "value", empty when absent or null. Nothing when map is not an object.
  static std::optional<AudioDeviceInfo> fromJson(const Json& map);

  bool operator==(const AudioDeviceInfo&) const = default;
};

}  // namespace korvane
