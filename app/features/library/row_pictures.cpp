#include "features/library/row_pictures.h"

#include "data/models/artist_record.h"
#include "data/models/media_row.h"

namespace korvane {

QImage rowThumbnail(const MediaRow& row) {
  if (row.thumbnail().isEmpty()) return {};
  return {};
}

QImage artistPhoto(const ArtistRecord& artist, int width) {
  if (artist.artistPhoto.isEmpty() || width <= 0) return {};
  return {};
}

}  // namespace korvane
