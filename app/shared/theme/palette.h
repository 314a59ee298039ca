#pragma once

#include <QColor>

#include <array>

// The colours of the app's one theme and the helpers that tint them; part of the theme (theme.h).
namespace korvane::theme {

inline constexpr QRgb kDefaultAccent = 0xFF00BCD4;  // Settings' default theme colour
inline constexpr QRgb kBackground = 0xFF0B0F14;
inline constexpr QRgb kSurface = 0xFF141A22;
inline constexpr QRgb kText = 0xFFECEFF4;
inline constexpr QRgb kTextDim = 0xB3ECEFF4;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBlack = 0xFF000000;

inline constexpr QRgb kRedAccent = 0xFFFF5252;  // power off, mute, stop
inline constexpr QRgb kAmber = 0xFFFFC107;      // the key stepper
inline constexpr QRgb kOrangeAccent = 0xFFFFAB40;
inline constexpr QRgb kGreen = 0xFF43A047;          // success notices
inline constexpr QRgb kRed = 0xFFE53935;            // error notices, deleting
inline constexpr QRgb kTeal = 0xFF1DE9B6;           // the tempo stepper
inline constexpr QRgb kYellow = 0xFFFFD740;         // the header's logout
inline constexpr QRgb kLightBlue = 0xFF40C4FF;      // the queue
inline constexpr QRgb kSilver = 0xFFC8CDD4;         // the panel's logout
inline constexpr QRgb kGrey = 0xFF8A9099;           // a setting that is off
inline constexpr QRgb kUnmatchedGrey = 0xFF969BA5;  // a player on another network
inline constexpr QRgb kSlate = 0xFF37474F;          // plain notices
inline constexpr QRgb kSloganBar = 0xFF00BCD4;      // the slogan's bar: cyan whatever the theme colour

// Icon colours of the navigation entries that have one.
inline constexpr QRgb kEntryLightGreen = 0xFF9CCC65;
inline constexpr QRgb kEntryRed = 0xFFEF5350;
inline constexpr QRgb kEntryYellow = 0xFFFFD54F;
inline constexpr QRgb kEntryBlue = 0xFF42A5F5;
inline constexpr QRgb kEntryOrange = 0xFFFFA726;
inline constexpr QRgb kEntryGreen = 0xFF66BB6A;
inline constexpr QRgb kEntryCyan = 0xFF26C6DA;

// Near-black inks and dark fills.
inline constexpr QRgb kInkOnAccent = 0xFF080A0E;      // an icon on an accent fill
inline constexpr QRgb kChipInkOnAccent = 0xFF0A0C10;  // a lit chip's icon and label
inline constexpr QRgb kKnobFill = qRgba(10, 14, 20, 235);
inline constexpr QRgb kDiscFill = qRgba(8, 10, 14, 235);  // the panel's play/pause disc
inline constexpr QRgb kPanelFillTop = qRgba(22, 28, 38, 250);
inline constexpr QRgb kPanelFillBottom = qRgba(14, 18, 24, 246);
inline constexpr QRgb kLcdFill = 0xFF05070A;
inline constexpr QRgb kDialogFill = 0xFF161D26;
inline constexpr QRgb kAlertFill = 0xFF121820;
inline constexpr QRgb kMenuFill = 0xFF1B2230;
inline constexpr QRgb kTileFill = qRgba(11, 15, 20, 220);
inline constexpr QRgb kSessionGlow = 0xFF16202B;  // the session-end page, its lit centre and its edge
inline constexpr QRgb kSessionDeep = 0xFF07090C;
inline constexpr QRgb kInkOnWhite = 0xFF333333;  // text on the white of a QR code

// The colours of the background animation, in their base order.
inline constexpr std::array<QRgb, 20> kAnimationColours = {
    0xFF00E5FF, 0xFFFF4081, 0xFF7C4DFF, 0xFF00E676, 0xFFFFEA00, 0xFFFF6E40, 0xFF1DE9B6,
    0xFF64FFDA, 0xFFC6FF00, 0xFFF44336, 0xFF00B0FF, 0xFFFFD600, 0xFFAA00FF, 0xFFEEFF41,
    0xFF69F0AE, 0xFFFF1744, 0xFF40C4FF, 0xFFFFAB40, 0xFF76FF03, 0xFFD500F9};

// Family of the icon font shipped with the app (Material Design icons).
inline constexpr const char* kIconFontFamily = "Material Icons";

[[nodiscard]] inline QColor colour(QRgb argb) { return QColor::fromRgba(argb); }
// White and black at an alpha of 0 to 255, and white at an opacity of 0 to 1.
[[nodiscard]] inline QColor white(int alpha) { return QColor(255, 255, 255, alpha); }
[[nodiscard]] inline QColor whiteF(qreal opacity) { return QColor::fromRgbF(1, 1, 1, opacity); }
[[nodiscard]] inline QColor black(int alpha) { return QColor(0, 0, 0, alpha); }
// The text colour at an alpha of 0 to 255 (dimmer lines of text).
[[nodiscard]] inline QColor dimText(int alpha) { return QColor(236, 239, 244, alpha); }
// The colour at an alpha of 0 to 255.
[[nodiscard]] inline QColor alpha(QColor c, int a) {
  c.setAlpha(a);
  return c;
}
// The colour at an opacity of 0 to 1.
[[nodiscard]] inline QColor tint(QColor c, qreal opacity) {
  c.setAlphaF(opacity);
  return c;
}
// From a to b by t (0 to 1), every channel and the alpha alike.
[[nodiscard]] QColor mix(const QColor& a, const QColor& b, qreal t);

// Levels of white used all over the dark glass.
inline constexpr QRgb kHairline = qRgba(255, 255, 255, 30);      // rims of glass controls
inline constexpr QRgb kScrollHandle = qRgba(255, 255, 255, 40);  // the thin scroll bars
inline constexpr QRgb kTrack = qRgba(255, 255, 255, 22);         // the unfilled part of a ring
inline constexpr QRgb kIconWhite = qRgba(255, 255, 255, 204);    // icons of plain controls
inline constexpr QRgb kDimWhite = qRgba(255, 255, 255, 110);     // captions, dim labels
inline constexpr QRgb kFocusShadow = qRgba(0, 0, 0, 140);        // the dark half of a focus ring

}  // namespace korvane::theme
