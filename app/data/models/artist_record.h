#pragma once

#include "core/helpers/json.h"

#include <QString>

#include <memory>

namespace korvane {

// One artist as the player sends it: "artist_id" and "libid" (integers), "artist_name" (text) and
// "artist_photo" (the number 0, or Base64 image text).
struct ArtistRecord {
  qint64 artistId = 0;
  qint64 libid = 0;
  QString artistName;
  // The Base64 image text; empty when the player has no photo.
  QString artistPhoto;

  // The record of one artist map; nullptr (and the reason in *error) when "artist_id" or "libid" is not an
  // integer, or "artist_name" is present but not a text.
  static std::shared_ptr<const ArtistRecord> fromJson(const Json& map, QString* error = nullptr);
};

using ArtistPtr = std::shared_ptr<const ArtistRecord>;

}  // namespace korvane
