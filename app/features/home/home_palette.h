#pragma once

#include <QRgb>

// Icon colours of the home tiles (Material Design colours), beside the theme's palette.
namespace korvane::theme::home {

inline constexpr QRgb kDeepPurpleAccent = 0xFF7C4DFF;  // Playlist
inline constexpr QRgb kPurpleAccent = 0xFFE040FB;      // Collection
inline constexpr QRgb kPinkAccent = 0xFFFF4081;        // Favorite
inline constexpr QRgb kBlueAccent = 0xFF448AFF;        // User Files, On Air
inline constexpr QRgb kCyan = 0xFF00BCD4;              // Network Drive
inline constexpr QRgb kRed = 0xFFF44336;               // Vidlane
inline constexpr QRgb kLightBlue = 0xFF03A9F4;         // TV Show
inline constexpr QRgb kDeepOrange = 0xFFFF5722;        // Remote
inline constexpr QRgb kAmber = 0xFFFFC107;             // Emoji
inline constexpr QRgb kTealAccent = 0xFF64FFDA;        // Equalizer
inline constexpr QRgb kLightGreenAccent = 0xFFB2FF59;  // Disk Info
inline constexpr QRgb kGreen = 0xFF4CAF50;             // TV Mode
inline constexpr QRgb kOrange = 0xFFFF9800;            // File Upload
inline constexpr QRgb kWhite = 0xFFFFFFFF;             // Share QR
inline constexpr QRgb kGrey = 0xFF9E9E9E;              // Admin
inline constexpr QRgb kBlueGrey = 0xFF607D8B;          // Setting

}  // namespace korvane::theme::home
