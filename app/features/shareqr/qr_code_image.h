#pragma once

#include <QImage>
#include <QString>

namespace korvane {

// The QR code of a text as a black-on-white image of whole modules with the quiet zone around it, each
// module modulePixels wide; a null image when the text cannot be encoded (an empty text, for one).
[[nodiscard]] QImage qrCodeImage(const QString& text, int modulePixels = 1);

}  // namespace korvane
