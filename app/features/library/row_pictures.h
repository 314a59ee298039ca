#pragma once

#include <QImage>
#include <QSize>

namespace korvane {

class MediaRow;
struct ArtistRecord;

// The thumbnail of a media row covering box (device pixels) from the shared picture cache (keyed by the
// row's path), decoded on the picture threads: a null image until it is ready (ThumbImageCache::notifier()
// says when), and when the row has none or its text is no picture (the rows draw their placeholder then).
[[nodiscard]] QImage rowThumbnailWhenReady(const MediaRow& row, QSize box);
// An artist's photo at a width (300 on the artists page, 128 in the chosen-artists strip); null as above.
[[nodiscard]] QImage artistPhoto(const ArtistRecord& artist, int width);

}  // namespace korvane
