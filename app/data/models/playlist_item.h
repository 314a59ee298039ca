#pragma once

#include <QString>

namespace korvane {

// One entry of the player's queue.
struct PlaylistItem {
  qint64 fileid = 0;
  QString title;
  QString filepath;

  bool operator==(const PlaylistItem&) const = default;
};

}  // namespace korvane
