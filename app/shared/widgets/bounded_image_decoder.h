#pragma once

#include <QImage>
#include <QStringView>

namespace korvane {

// Limits on a picture that arrives as Base64 text (from the player, or a stored wallpaper).
struct ImageDecodeLimits {
  qsizetype maxTextChars = 4 * 1024 * 1024;  // longer texts are refused without being read
  int allocationLimitMb = 32;                // what the image reader may allocate for one picture
};

// True when text is standard Base64 (RFC 4648 alphabet, padded to a multiple of four, no blanks).
[[nodiscard]] bool isStrictBase64(QStringView text);

// The picture in a Base64 text, decoded at targetWidth pixels (its height keeping the aspect ratio; a
// picture narrower than that keeps its own size), or at its own size when targetWidth is 0. A null image
// when the text is too long or not strict Base64, when its bytes are no picture the platform reads, or when
// reading it would allocate more than the limit allows.
[[nodiscard]] QImage decodeBase64Image(QStringView text, int targetWidth = 0,
                                       const ImageDecodeLimits& limits = {});

// The picture in a Base64 text scaled to cover box (keeping its aspect ratio) and cropped to it around its
// centre, decoded at that size where the format allows; a picture smaller than the box keeps its own size.
// A null image as above.
[[nodiscard]] QImage decodeBase64ImageCovering(QStringView text, QSize box, const ImageDecodeLimits& limits = {});

}  // namespace korvane
