#pragma once

#include "core/helpers/observable.h"
#include "shared/theme/palette.h"

#include <QColor>

#include <optional>

namespace korvane {
class Settings;
}

// The one theme of the app: its colours (palette.h), the accent that follows the settings' theme colour,
// corner radii, type sizes and the glass surfaces. Widgets ask it instead of spelling colours; the looks of
// the control buttons are in control_looks.h and the style sheets in style_sheets.h.
namespace korvane::theme {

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
