/*
 * Encodes a text with ZXing and paints the modules into an 8-bit grey image; an encoding failure
 * is logged and gives a null image, so no exception reaches the caller.
 */
#include "features/shareqr/qr_code_image.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPairing)

namespace korvane {

namespace {
constexpr int kQuietZoneModules = 4;
}

QImage qrCodeImage(const QString& text, int modulePixels) {
  if (text.isEmpty() || modulePixels < 1) return {};
  try {
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::QRCode);
    // The quiet zone is added below, so the matrix must hold the bare code or the margin would
    // count twice.
    writer.setMargin(0);
    writer.setEncoding(ZXing::CharacterSet::UTF8);
    // Width and height 0: one bit per module, the code's own size.
    const ZXing::BitMatrix matrix = writer.encode(text.toStdWString(), 0, 0);
    const int modules = matrix.width();
    if (modules <= 0 || matrix.height() != modules) return {};
    // A code of 21 modules at 3 pixels each gives (21 + 8) * 3 = 87 pixels a side.
    const int side = (modules + 2 * kQuietZoneModules) * modulePixels;
    QImage image(side, side, QImage::Format_Grayscale8);
    if (image.isNull()) return {};
    image.fill(255);
    for (int y = 0; y < modules; ++y) {
      for (int x = 0; x < modules; ++x) {
        if (!matrix.get(x, y)) continue;
        const int left = (x + kQuietZoneModules) * modulePixels;
        const int top = (y + kQuietZoneModules) * modulePixels;
        // Goes through scanLine() for each row because QImage may pad its lines.
        for (int dy = 0; dy < modulePixels; ++dy)
          memset(image.scanLine(top + dy) + left, 0, size_t(modulePixels));
      }
    }
    return image;
  } catch (const std::exception& error) {
    qCWarning(lcPairing) << "QR code not drawn:" << error.what();
  } catch (...) {
    qCWarning(lcPairing) << "QR code not drawn";
  }
  return {};
}

}  // namespace korvane
