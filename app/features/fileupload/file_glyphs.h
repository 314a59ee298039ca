#pragma once

// Glyphs of the Material Design icon font used by the user files and upload pages.
namespace korvane::file_glyphs {

inline constexpr char16_t kFolderShared = 0xe2c9;
inline constexpr char16_t kCloudUpload = 0xe2c3;
inline constexpr char16_t kFileUpload = 0xe2c6;
inline constexpr char16_t kMoveLeft = 0xe5c4;  // the up button
inline constexpr char16_t kFileOpen = 0xe2c8;

}  // namespace korvane::file_glyphs
