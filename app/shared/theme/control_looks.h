#pragma once

#include "shared/theme/control_look.h"

// The looks of the control buttons of the bottom bar, the steppers and the remote-control panel.
namespace korvane::theme::looks {

// The bottom bar: an icon over its label; the accent-style buttons (home, TV mode) in the accent, bold.
[[nodiscard]] ControlLook barButton(const QColor& accent, bool accentStyle);
// The bar's play/pause inside its ring: a faint disc, lit with the accent while playing.
[[nodiscard]] ControlLook barPlayPause(const QColor& accent);

// The round minus and plus of a tempo or key stepper, tinted with its caption colour.
[[nodiscard]] ControlLook stepperButton(const QColor& colour);

// The remote-control panel.
[[nodiscard]] ControlLook panelNavButton(const QColor& colour);  // HOME, POWER, LOGOUT
[[nodiscard]] ControlLook panelPlayPause(int diameter, const QColor& accent);
[[nodiscard]] ControlLook panelRandomSwitch(const QColor& accent);
[[nodiscard]] ControlLook panelVolumeStep();  // volume down and up
[[nodiscard]] ControlLook panelVolumeDial();
[[nodiscard]] ControlLook panelTransport();  // previous, rewind, fast forward, next
[[nodiscard]] ControlLook panelStop();
[[nodiscard]] ControlLook panelTile(const QColor& accent);  // TV QR, RATIO, OSD
[[nodiscard]] ControlLook panelChannelChip(const QColor& accent, bool wide);
[[nodiscard]] ControlLook panelTrackChip(const QColor& accent);
[[nodiscard]] ControlLook panelSing(const QColor& accent);

}  // namespace korvane::theme::looks
