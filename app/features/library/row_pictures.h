#pragma once

#include <QImage>

namespace korvane {

class MediaRow;
struct ArtistRecord;

// The thumbnail of a media row from the shared picture cache (keyed by the row's path); a null image when
// the row has none or its text is no picture (the rows draw their placeholder then).
[[nodiscard]] QImage rowThumbnail(const MediaRow& row);
// An artist's photo at a width (300 on the artists page, 128 in the chosen-artists strip); null as above.
[[nodiscard]] QImage artistPhoto(const ArtistRecord& artist, int width);

}  // namespace korvane
