#pragma once

#include <algorithm>
#include <cmath>

namespace korvane::gain {

// The microphone gain as the singing page steps it: a whole number of tenths from 1 (10 %) to 10 (100 %).
inline constexpr int kMinTenths = 1;
inline constexpr int kMaxTenths = 10;

// The tenths a gain holds, brought into 1..10 (a gain set elsewhere may lie between two steps).
[[nodiscard]] inline int tenthsOf(double gain) {
  if (!std::isfinite(gain)) return kMinTenths;
  return int(std::clamp(std::lround(gain * 10.0), long(kMinTenths), long(kMaxTenths)));
}

// The gain of a number of tenths: exactly the nearest double to tenths / 10.
[[nodiscard]] inline double gainOf(int tenths) {
  return double(std::clamp(tenths, kMinTenths, kMaxTenths)) / 10.0;
}

// The percentage shown: round(gain x 100).
[[nodiscard]] inline int percentOf(double gain) {
  return std::isfinite(gain) ? int(std::lround(gain * 100.0)) : 0;
}

}  // namespace korvane::gain
