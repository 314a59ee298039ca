#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace korvane {

// One tile of the home menu: what it shows and what a tap does.
struct HomeTile {
  char16_t icon = 0;
  QString title;
  QColor colour;
  std::function<void()> action;
};

using HomeTiles = QList<HomeTile>;

}  // namespace korvane
