#pragma once

#include <QString>

namespace korvane {

// One library of the player: its id, name and kind as the player wrote them (the lists are sorted by the
// lower-cased kind, commands carry the kind unchanged).
struct LibraryRow {
  QString id;
  QString name;
  QString kind;

  bool operator==(const LibraryRow&) const = default;
};

}  // namespace korvane
