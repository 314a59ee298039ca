#pragma once

#include "shared/theme/theme.h"

#include <QColor>
#include <QSize>

namespace korvane::theme {

// How a hand-painted control button looks: its shape and arrangement, sizes, and the colours of its
// plain and its lit look (chips, switches), which can fade into each other.
struct ControlLook {
  enum class Shape { Circle, Rounded };
  enum class Arrangement { IconOnly, IconAboveText, IconBesideText, TextOnly };

  Shape shape = Shape::Rounded;
  Arrangement arrangement = Arrangement::IconAboveText;
  QSize size;        // fixed size; an empty size takes the size of the content
  int minWidth = 0;  // least width of a content-sized button
  qreal iconSize = 22;
  int fontPx = 10;
  bool bold = false;
  qreal letterSpacing = 0.5;      // in pixels
  qreal radius = kRadiusControl;  // corners of the rounded shape
  QColor iconColour = QColor::fromRgba(kIconWhite);
  QColor textColour;  // invalid: the icon colour
  QColor fill = white(13);
  QColor border = white(26);
  qreal borderWidth = 1;
  // The lit look (used while lit; invalid colours keep the plain one).
  QColor litIconColour;
  QColor litTextColour;
  QColor litFill;
  QColor litBorder;
  int litFadeMs = 0;
};

}  // namespace korvane::theme
