/*
 * Names the icon code points once, so widgets taking a char16_t glyph can share them.
 */
#pragma once

// Icon-font glyphs of the connection page and the player editors.
namespace korvane::login_glyphs {

// Each value must fit one UTF-16 unit; these all lie in the private use area, so only the icon
// font gives them a shape.
inline constexpr char16_t kDesktop = 0xe30c;
inline constexpr char16_t kLink = 0xe157;
inline constexpr char16_t kSync = 0xe627;
inline constexpr char16_t kShield = 0xe9e0;
inline constexpr char16_t kQrScanner = 0xf206;
inline constexpr char16_t kWarningAmber = 0xf083;
inline constexpr char16_t kMoreVert = 0xe5d4;
inline constexpr char16_t kArrowForward = 0xe5e1;
inline constexpr char16_t kArrowBack = 0xe5c4;
inline constexpr char16_t kUpdate = 0xe923;
inline constexpr char16_t kLabel = 0xe892;
inline constexpr char16_t kLan = 0xeb2f;
inline constexpr char16_t kNumbers = 0xeac7;
inline constexpr char16_t kAdd = 0xe145;

}  // namespace korvane::login_glyphs
