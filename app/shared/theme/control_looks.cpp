#include "shared/theme/control_looks.h"

namespace korvane::theme::looks {

namespace {

ControlLook roundIcon(int diameter, qreal iconSize) {
  ControlLook look;
  look.shape = ControlLook::Shape::Circle;
  look.arrangement = ControlLook::Arrangement::IconOnly;
  look.size = QSize(diameter, diameter);
  look.iconSize = iconSize;
  return look;
}

}  // namespace

ControlLook barButton(const QColor& accent, bool accentStyle) {
  ControlLook look;
  look.arrangement = ControlLook::Arrangement::IconAboveText;
  look.minWidth = 55;
  look.iconSize = 22;
  look.fontPx = kTypeBarLabel;
  look.bold = accentStyle;
  look.letterSpacing = 0.3;
  look.radius = kRadiusControl;
  look.iconColour = accentStyle ? accent : colour(kIconWhite);
  look.textColour = accentStyle ? accent : white(102);
  look.fill = Qt::transparent;
  look.border = Qt::transparent;
  look.borderWidth = 0;
  return look;
}

ControlLook barPlayPause(const QColor& accent) {
  ControlLook look = roundIcon(48, 28);
  look.iconColour = colour(kWhite);
  look.fill = white(26);
  look.border = Qt::transparent;
  look.borderWidth = 0;
  look.litFill = accent;
  look.litIconColour = colour(kInkOnAccent);
  return look;
}

ControlLook stepperButton(const QColor& c) {
  ControlLook look = roundIcon(34, 18);
  look.iconColour = colour(kText);
  look.fill = tint(c, 0.16);
  look.border = tint(c, 0.45);
  return look;
}

ControlLook panelNavButton(const QColor& c) {
  ControlLook look = roundIcon(52, 24);
  look.iconColour = c;
  look.fill = tint(c, 0.10);
  look.border = tint(c, 0.35);
  return look;
}

ControlLook panelPlayPause(int diameter, const QColor& accent) {
  ControlLook look = roundIcon(diameter, diameter * 0.6);
  look.iconColour = colour(kText);
  look.fill = colour(kDiscFill);
  look.border = tint(accent, 0.30);
  look.borderWidth = 2;
  return look;
}

ControlLook panelRandomSwitch(const QColor& accent) {
  ControlLook look;
  look.arrangement = ControlLook::Arrangement::IconBesideText;
  look.iconSize = 16;
  look.fontPx = 10;
  look.bold = true;
  look.radius = 10;
  look.iconColour = colour(kDimWhite);
  look.fill = white(10);
  look.border = colour(kHairline);
  look.litIconColour = accent;
  look.litFill = tint(accent, 0.18);
  look.litBorder = accent;
  look.litFadeMs = 250;
  return look;
}

ControlLook panelVolumeStep() { return roundIcon(46, 22); }

ControlLook panelVolumeDial() {
  ControlLook look;
  look.shape = ControlLook::Shape::Circle;
  look.size = QSize(65, 65);
  look.iconSize = 15;
  look.fontPx = 14;
  look.bold = true;
  look.letterSpacing = 0;
  look.fill = colour(kBlack);
  look.border = white(18);
  return look;
}

ControlLook panelTransport() {
  ControlLook look = roundIcon(50, 26);
  look.iconColour = colour(kText);
  look.fill = white(14);
  look.border = colour(kHairline);
  return look;
}

ControlLook panelStop() {
  const QColor red = colour(kRedAccent);
  ControlLook look = roundIcon(62, 32);
  look.iconColour = red;
  look.fill = tint(red, 0.12);
  look.border = red;
  look.borderWidth = 2;
  return look;
}

ControlLook panelTile(const QColor& accent) {
  ControlLook look;
  look.size = QSize(90, 66);
  look.iconSize = 24;
  look.fontPx = 10;
  look.bold = true;
  look.radius = 14;
  look.iconColour = accent;
  look.textColour = colour(kTextDim);
  look.fill = white(12);
  look.border = white(28);
  return look;
}

ControlLook panelChannelChip(const QColor& accent, bool wide) {
  ControlLook look;
  look.arrangement = ControlLook::Arrangement::IconBesideText;
  look.size = QSize(wide ? 108 : 64, 36);
  look.iconSize = 16;
  look.fontPx = 11;
  look.bold = true;
  look.radius = 18;
  look.iconColour = colour(kDimWhite);
  look.textColour = colour(kTextDim);
  look.fill = white(10);
  look.border = colour(kHairline);
  look.litIconColour = colour(kChipInkOnAccent);
  look.litTextColour = colour(kChipInkOnAccent);
  look.litFill = accent;
  look.litBorder = accent;
  return look;
}

ControlLook panelTrackChip(const QColor& accent) {
  ControlLook look;
  look.arrangement = ControlLook::Arrangement::TextOnly;
  look.size = QSize(84, 32);
  look.fontPx = 11;
  look.bold = true;
  look.radius = 16;
  look.textColour = colour(kDimWhite);
  look.fill = white(8);
  look.border = white(26);
  look.litTextColour = colour(kWhite);
  look.litFill = tint(accent, 0.30);
  look.litBorder = accent;
  return look;
}

ControlLook panelSing(const QColor& accent) {
  ControlLook look;
  look.arrangement = ControlLook::Arrangement::IconOnly;
  look.size = QSize(76, 76);
  look.iconSize = 60;  // the sing picture
  look.radius = 18;
  look.iconColour = accent;
  look.fill = tint(accent, 0.14);
  look.border = tint(accent, 0.45);
  return look;
}

}  // namespace korvane::theme::looks
