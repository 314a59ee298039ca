/*
 * Names the icon-font characters that the playlist pages hand to their icons and buttons.
 */
#pragma once

// Icon-font glyphs of the queue panel and the saved collections.
namespace korvane::playlist_glyphs {

// All these values lie in Unicode's private use area, U+E000 to U+F8FF. Each therefore fits in one
// char16_t, but shows its icon only when drawn with the matching icon font.
inline constexpr char16_t kRepeat = 0xe040;
inline constexpr char16_t kShuffle = 0xe043;
inline constexpr char16_t kRandom = 0xeb40;  // casino
inline constexpr char16_t kTune = 0xe429;
inline constexpr char16_t kClose = 0xe5cd;
inline constexpr char16_t kClearAll = 0xe0b8;
inline constexpr char16_t kSave = 0xe161;
inline constexpr char16_t kSwap = 0xe8d4;
inline constexpr char16_t kEqualizer = 0xe01d;
inline constexpr char16_t kPauseCircle = 0xe035;
// This and the next glyph are a pair: the row menu shows the empty circle for unwatched items and
// the ticked one for watched items.
inline constexpr char16_t kRadioUnchecked = 0xe836;
inline constexpr char16_t kCheckCircle = 0xe86c;
inline constexpr char16_t kDelete = 0xe872;
inline constexpr char16_t kPlaylistAdd = 0xe03b;
inline constexpr char16_t kPlaylistPlay = 0xe05f;
inline constexpr char16_t kQueueMusic = 0xe03d;
inline constexpr char16_t kMusicNote = 0xe405;
inline constexpr char16_t kFolder = 0xe2c7;
inline constexpr char16_t kLibraryMusic = 0xe030;
inline constexpr char16_t kArrowBack = 0xe5c4;
inline constexpr char16_t kArrowForward = 0xe5e1;
inline constexpr char16_t kMoreVert = 0xe5d4;
inline constexpr char16_t kWarning = 0xe002;
inline constexpr char16_t kPlayCircle = 0xe038;
inline constexpr char16_t kQueuePlayNext = 0xe066;

}  // namespace korvane::playlist_glyphs
