/*
 * Looks pictures up in the shared cache, returning a null image at once when there is no picture
 * text or no size to draw at.
 */
#include "features/library/row_pictures.h"

#include "data/models/artist_record.h"
#include "data/models/media_row.h"
#include "shared/widgets/thumb_image_cache.h"

namespace korvane {

QImage rowThumbnailWhenReady(const MediaRow& row, QSize box) {
  const QString text = row.thumbnail();
  if (text.isEmpty() || box.isEmpty()) return {};
  return ThumbImageCache::providerFor(text, row.filePath(), box)->imageWhenReady();
}

QImage artistPhoto(const ArtistRecord& artist, int width) {
  if (artist.artistPhoto.isEmpty() || width <= 0) return {};
  // Artist 7 gets the key "artist:7", which sets artist photos apart from the row thumbnails keyed
  // by file path.
  return ThumbImageCache::providerFor(artist.artistPhoto, QStringLiteral("artist:%1").arg(artist.artistId),
                                      width)
      ->image();
}

}  // namespace korvane
