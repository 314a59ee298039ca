#pragma once

// Glyphs of the icon font that the device players use, by code point.
namespace korvane::player_glyphs {

inline constexpr char16_t kArrowBack = 0xe5c4;
inline constexpr char16_t kTv = 0xe333;
inline constexpr char16_t kTvOff = 0xe647;
inline constexpr char16_t kFolder = 0xe2c7;
inline constexpr char16_t kFolderOpen = 0xe2c8;
inline constexpr char16_t kError = 0xe000;
inline constexpr char16_t kPlayCircle = 0xe038;
inline constexpr char16_t kQueuePlayNext = 0xe066;
inline constexpr char16_t kPlaylistAdd = 0xe03b;
inline constexpr char16_t kInfo = 0xe88e;

}  // namespace korvane::player_glyphs
