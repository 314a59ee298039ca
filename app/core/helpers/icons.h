#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

// Glyphs of the Material Design icon font shipped with the app, by code point.
namespace korvane::icons {

inline constexpr char16_t kAdd = 0xe145;
inline constexpr char16_t kClose = 0xe5cd;
inline constexpr char16_t kDelete = 0xe872;
inline constexpr char16_t kEdit = 0xe3c9;
inline constexpr char16_t kGppMaybe = 0xf014;
inline constexpr char16_t kHome = 0xe88a;
inline constexpr char16_t kLogout = 0xe9ba;
inline constexpr char16_t kMenu = 0xe5d2;
inline constexpr char16_t kPause = 0xe034;
inline constexpr char16_t kPlayArrow = 0xe037;
inline constexpr char16_t kQrCode = 0xef6b;
inline constexpr char16_t kRefresh = 0xe5d5;
inline constexpr char16_t kRouter = 0xe328;
inline constexpr char16_t kSearch = 0xe8b6;
inline constexpr char16_t kSecurity = 0xe32a;
inline constexpr char16_t kSettings = 0xe8b8;
inline constexpr char16_t kSignalWifiBad = 0xf063;
inline constexpr char16_t kSkipNext = 0xe044;
inline constexpr char16_t kSkipPrevious = 0xe045;
inline constexpr char16_t kStop = 0xe047;
inline constexpr char16_t kVolumeUp = 0xe050;
inline constexpr char16_t kWifi = 0xe63e;
inline constexpr char16_t kWifiOff = 0xe648;

// Loads the icon font from the asset folder (or the system) once.
void ensureFontLoaded();
[[nodiscard]] QFont font(int pixelSize);
[[nodiscard]] QString text(char16_t glyph);
// The glyph painted in a colour, for buttons and actions.
[[nodiscard]] QIcon icon(char16_t glyph, const QColor& colour, int pixelSize = 24);

}  // namespace korvane::icons
