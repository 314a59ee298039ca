#pragma once

#include "core/routes/page_ids.h"
#include "shared/theme/theme.h"

#include <QColor>
#include <QList>
#include <QString>

namespace korvane {

// What the animated backdrop shows: the user's look settings and the page on screen. The main screen
// fills it from the stored settings and the navigation state and hands every change to AiHudFrame.
struct HudBackdropConfig {
  QString backgroundImageData;                  // the wallpaper as Base64 image text; empty for none
  QString aniType = QStringLiteral("Default");  // "None", "Default", "Hearts Up", "Stars Up" or "Bubble"
  double animSpeed = 1.0;
  bool isMultiColor = true;
  bool isBorderFrame = true;
  QColor primaryThemeColor = theme::colour(theme::kDefaultAccent);
  QList<QColor> currentColorSet;
  int selectedMenuIndex = toIndex(PageId::Home);
  bool decorationHidden = false;  // the page shows only the wallpaper: no animation layer, no border frame

  bool operator==(const HudBackdropConfig&) const = default;
};

}  // namespace korvane
