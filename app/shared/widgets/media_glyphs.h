/*
 * Gives names to the icon-font code points that widgets pass to IconGlyph::paintGlyph, so painting
 * code carries no bare numbers.
 */
#pragma once

// Icon-font glyphs of the media rows, their item menu and the library pages.
namespace korvane::media_glyphs {

// The values lie in Unicode's private use area (U+E000 to U+F8FF), where a code has a meaning only
// in the font that defines it: drawn in a text font they give no useful symbol, and another icon
// font may need other values. Each fits one char16_t.
inline constexpr char16_t kMoreVert = 0xe5d4;
inline constexpr char16_t kSchedule = 0xe8b5;
inline constexpr char16_t kCheckCircle = 0xe86c;
// MediaGridItem puts kMovie before its info line and kFile before its path line.
inline constexpr char16_t kMovie = 0xe02c;
inline constexpr char16_t kFile = 0xe24d;
inline constexpr char16_t kPlayCircleFilled = 0xe038;
inline constexpr char16_t kPlaylistAdd = 0xe03b;
inline constexpr char16_t kDevices = 0xe1b1;
inline constexpr char16_t kFavorite = 0xe87d;
inline constexpr char16_t kFavoriteBorder = 0xe87e;
inline constexpr char16_t kRadioUnchecked = 0xe836;
inline constexpr char16_t kVisibilityOff = 0xe8f5;
inline constexpr char16_t kFolderOpen = 0xe2c8;
inline constexpr char16_t kDeleteForever = 0xe92b;
inline constexpr char16_t kWarning = 0xe002;
inline constexpr char16_t kVideoLibrary = 0xe04a;
inline constexpr char16_t kLibraryMusic = 0xe030;
inline constexpr char16_t kMusicNote = 0xe405;
inline constexpr char16_t kTheaters = 0xe8da;
inline constexpr char16_t kQueuePlayNext = 0xe066;
inline constexpr char16_t kSettingsRemote = 0xe8c7;
inline constexpr char16_t kQueueMusic = 0xe03d;
inline constexpr char16_t kKeyboard = 0xe312;
inline constexpr char16_t kKeyboardHide = 0xe31a;
inline constexpr char16_t kPerson = 0xe7fd;
inline constexpr char16_t kPersonSearch = 0xf106;
inline constexpr char16_t kArrowBack = 0xe5c4;
inline constexpr char16_t kArrowForwardIos = 0xe5e1;
// ListGridSwitch draws kViewList at the knob's 0 end and kGridView at its 1 end.
inline constexpr char16_t kViewList = 0xe8ef;
inline constexpr char16_t kGridView = 0xe9b0;
inline constexpr char16_t kAddToQueue = 0xe05c;
inline constexpr char16_t kPlaylistAddCheck = 0xe065;
inline constexpr char16_t kClose = 0xe5cd;
inline constexpr char16_t kCancel = 0xe5c9;
inline constexpr char16_t kCheck = 0xe5ca;

}  // namespace korvane::media_glyphs
