/*
 * Builds a device entry from one JSON object, filling gaps with defaults: an empty object gives
 * the label "Unknown Device" and an empty value, and is not rejected.
 */
#include "features/admin/audio_device_info.h"

namespace korvane {

std::optional<AudioDeviceInfo> AudioDeviceInfo::fromJson(const Json& map) {
  if (!map.is_object()) return std::nullopt;
  AudioDeviceInfo info{QStringLiteral("Unknown Device"), QString()};
  const auto label = map.find("label");
  if (label != map.end() && !label->is_null()) info.label = textForm(*label);
  const auto value = map.find("value");
  if (value != map.end() && !value->is_null()) info.value = textForm(*value);
  return info;
}

}  // namespace korvane
