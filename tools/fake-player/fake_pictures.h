#pragma once

#include <string>

// The pictures a stand-in player sends inline: small JPEG thumbnails and artist photos as Base64 text,
// drawn from a number so that each item has its own and the same one every time.
namespace fake {

// A thumbnail of 320 x 180 for the item with this number.
[[nodiscard]] std::string thumbnailBase64(int seed);
// A square artist photo of 200 x 200.
[[nodiscard]] std::string artistPhotoBase64(int seed);
// Text that is not Base64 at all, and Base64 of bytes that are no picture: what a broken player may send.
[[nodiscard]] std::string invalidBase64();
[[nodiscard]] std::string base64OfNoPicture();

}  // namespace fake
