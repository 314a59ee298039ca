#pragma once

#include "data/models/playlist_item.h"

#include <QList>

namespace korvane {

// The player's queue in queue order, with the player's random mode.
struct Playlist {
  QList<PlaylistItem> items;
  bool randomMode = false;

  bool operator==(const Playlist&) const = default;
};

}  // namespace korvane
