#pragma once

#include <QColor>

// The one dark theme of the app.
namespace korvane::theme {

inline constexpr QRgb kDefaultAccent = 0xFF00BCD4;  // Settings' default theme colour
inline constexpr QRgb kBackground = 0xFF0B0F14;
inline constexpr QRgb kSurface = 0xFF141A22;
inline constexpr QRgb kText = 0xFFECEFF4;
inline constexpr QRgb kTextDim = 0xB3ECEFF4;
inline constexpr QRgb kRedAccent = 0xFFFF5252;
inline constexpr QRgb kAmber = 0xFFFFC107;
inline constexpr QRgb kOrangeAccent = 0xFFFFAB40;
inline constexpr QRgb kGreen = 0xFF43A047;
inline constexpr QRgb kRed = 0xFFE53935;

// Family of the icon font shipped with the app (Material Design icons).
inline constexpr const char* kIconFontFamily = "Material Icons";

}  // namespace korvane::theme
