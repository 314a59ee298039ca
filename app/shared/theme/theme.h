#pragma once

#include "core/helpers/observable.h"

#include <QColor>

#include <array>
#include <optional>

namespace korvane {
class Settings;
}

// The one theme of the app: its colours, the accent that follows the settings' theme colour, corner
// radii, type sizes and the glass surfaces. Widgets ask it instead of spelling colours; the looks of the
// control buttons are in control_looks.h and the style sheets in style_sheets.h.
namespace korvane::theme {

// ---- Palette ----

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

// ---- Accent ----

// The accent of every screen: the settings' theme colour, followed live. Widgets read it once or observe
// it; before any settings are followed it is the default.
[[nodiscard]] const Observable<QColor>& accent();
[[nodiscard]] inline QColor accentColour() { return accent().get(); }
// The accent for a stored theme colour; 0 (no colour at all) reads as the default.
[[nodiscard]] QColor accentFor(quint32 argb);
// Makes the accent follow the theme colour of settings, now and after every change, until owner is
// destroyed; the accent is then the default again. Following other settings ends the previous following.
void followThemeColour(const Observable<Settings>& settings, const QObject* owner);

// ---- Corner radii ----

inline constexpr qreal kRadiusControl = 12;  // buttons of the bar, drawer rows
inline constexpr qreal kRadiusHeaderButton = 11;
inline constexpr qreal kRadiusHeaderBox = 20;
inline constexpr qreal kRadiusBar = 22;
inline constexpr qreal kRadiusCard = 24;    // the panel card, the remote panel, the reminder card
inline constexpr qreal kRadiusEditor = 28;  // the player editors' card
inline constexpr qreal kRadiusStepper = 14;
inline constexpr int kRadiusDialog = 16;

// ---- Type sizes (pixels) ----

inline constexpr int kTypeHeaderTitle = 22;
inline constexpr int kTypeHeaderSubtitle = 13;
inline constexpr int kTypeClockMobile = 34;
inline constexpr int kTypeClockTablet = 46;
inline constexpr int kTypeClockDesktop = 56;
inline constexpr int kTypeClockSuffix = 18;
inline constexpr int kTypeDate = 12;
inline constexpr int kTypeAppbarTitle = 18;
inline constexpr int kTypePanelTitle = 18;  // the glass panel header
inline constexpr int kTypePanelSubtitle = 13;
inline constexpr int kTypeBody = 15;  // drawer rows, menu rows, empty states
inline constexpr int kTypeLoading = 14;
inline constexpr int kTypeDialogTitle = 19;
inline constexpr int kTypeReminderTitle = 20;
inline constexpr int kTypeSidebarTitle = 20;
inline constexpr int kTypeHint = 12;
inline constexpr int kTypeCaption = 10;  // stepper captions
inline constexpr int kTypeStepValue = 16;
inline constexpr int kTypeBarLabel = 9;

// ---- Glass ----

// The kit's frosted card: white fill and border at these opacities over a blur of kGlassBlurSigma,
// the fill repeated as a sheen along the top edge.
struct GlassCardLook {
  std::optional<int> outerMargin;
  int innerPadding = 20;
  qreal radius = kRadiusCard;
  qreal fillOpacity = 0.05;
  qreal borderOpacity = 0.1;
  qreal borderWidth = 1.5;
};
inline constexpr qreal kGlassBlurSigma = 15.0;
inline constexpr qreal kGlassSheen = 0.8;  // the sheen's opacity, relative to the fill
// The admin panels and the disk information page; the player editors.
inline constexpr GlassCardLook kPanelCard{16, 20, kRadiusCard, 0.05, 0.1, 1.5};
inline constexpr GlassCardLook kEditorCard{std::nullopt, 25, kRadiusEditor, 0.03, 0.08, 1.0};

// The sidebars: a darkened blur with a hairline along the inner edge.
inline constexpr qreal kSidebarBlurSigma = 12.0;
inline constexpr QRgb kSidebarTint = qRgba(0, 0, 0, 89);
inline constexpr qreal kSidebarEdgeOpacity = 0.10;
inline constexpr qreal kSidebarEdgeWidth = 0.5;

// The bottom bar: dark glass over a blur, darker towards the bottom, with a light rim.
inline constexpr qreal kBarBlurSigma = 15.0;
inline constexpr QRgb kBarTintTop = qRgba(30, 36, 46, 200);
inline constexpr QRgb kBarTintBottom = qRgba(12, 15, 20, 220);
inline constexpr QRgb kBarRim = qRgba(255, 255, 255, 36);

// The header's faint box across the full width.
inline constexpr qreal kHeaderFillTop = 0.06;
inline constexpr qreal kHeaderFillBottom = 0.015;
inline constexpr qreal kHeaderBorder = 0.08;

// The session reminder card (no blur).
inline constexpr QRgb kReminderFill = qRgba(255, 255, 255, 28);
inline constexpr QRgb kReminderBorder = qRgba(255, 255, 255, 50);

}  // namespace korvane::theme
