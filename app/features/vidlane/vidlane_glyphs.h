/*
 * Names icon-font code points, all in Unicode's private use area (U+E000 to U+F8FF): one char16_t
 * holds each, and it shows as the icon only when drawn with the matching font.
 */
#pragma once

// Icon-font glyphs of the online-video pages.
namespace korvane::vidlane_glyphs {

inline constexpr char16_t kTablet = 0xe32f;
inline constexpr char16_t kMic = 0xe029;
inline constexpr char16_t kCloudDownload = 0xe2c0;
inline constexpr char16_t kCloudOff = 0xe2c1;
inline constexpr char16_t kHourglass = 0xe88b;
inline constexpr char16_t kDownloading = 0xe2c4;
inline constexpr char16_t kDownloadDone = 0xe877;
inline constexpr char16_t kErrorOutline = 0xe001;
inline constexpr char16_t kRemoveCircle = 0xe15d;
inline constexpr char16_t kBarChart = 0xe26b;
inline constexpr char16_t kPlayCircleOutline = 0xe039;
inline constexpr char16_t kVideoLibrary = 0xe04a;
inline constexpr char16_t kPlayArrow = 0xe037;

}  // namespace korvane::vidlane_glyphs
