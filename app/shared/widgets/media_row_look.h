#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

namespace korvane {

// Everything a media row or card shows, worked out by the page from the row and the page's state; the
// painters read nothing else.
struct MediaRowLook {
  QString title;
  std::optional<QString> extraLine;            // position 9, only for rows of more than 9 fields
  QString lengthText;                          // printDuration of position 2
  std::optional<std::array<QString, 3>> info;  // positions 5, 7 and 8, only for rows of more than 8 fields
  QString pathText;                            // getFileName of position 3
  std::optional<QString> watchedBadge;         // the watched mark text, while the row is marked
  QImage thumbnail;                            // null: the placeholder picture
  bool selected = false;
  bool highlighted = false;
  bool menuButton = true;  // list rows leave it out in selection mode
  bool focused = false;    // the keyboard's current row
  QColor accent;
};

}  // namespace korvane
