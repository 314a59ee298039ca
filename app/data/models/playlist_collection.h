#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QString>

namespace korvane {

// The player's saved collections, one map per collection as the player sends it ("filename" its name).
struct PlaylistCollection {
  QList<Json> collections;

  // The "filename" of collection i in its text form; empty when absent or out of range.
  [[nodiscard]] QString name(qsizetype i) const {
    if (i < 0 || i >= collections.size()) return {};
    const Json& c = collections[i];
    if (!c.is_object() || !c.contains("filename") || c["filename"].is_null()) return {};
    return textForm(c["filename"]);
  }

  bool operator==(const PlaylistCollection&) const = default;
};

}  // namespace korvane
