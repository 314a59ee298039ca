/*
 * Draws small JPEG pictures from a number and returns them as Base64 text, plus two deliberately
 * broken texts. The two public picture functions go through cached(), which calls picture() and
 * encode() the first time a number is asked for and returns the stored text afterwards.
 */
#include "fake_pictures.h"

#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace fake {

namespace {

std::string encode(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 70);
  return bytes.toBase64().toStdString();
}

// Shapes only: text would need a font, and the fake player runs without a GUI application.
QImage picture(int seed, int width, int height, bool round) {
  QImage image(width, height, QImage::Format_RGB32);
  // For a number of 0 or more both hues stay within 0 to 359: seed 3 gives 141 and 261.
  const QColor top = QColor::fromHsv((seed * 47) % 360, 160, 200);
  const QColor bottom = QColor::fromHsv((seed * 47 + 120) % 360, 200, 70);
  QPainter p(&image);
  QLinearGradient fill(0, 0, width, height);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.fillRect(image.rect(), fill);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  const int d = height / 2;
  if (round) {
    p.drawEllipse(QRect(width / 2 - d / 2, height / 5, d, d));
    // The lower circle reaches past the bottom edge, so just its top shows, like shoulders under a
    // head.
    p.drawEllipse(QRect(width / 2 - d, height * 3 / 4, d * 2, d * 2));
  } else {
    // A triangle pointing right, shifted by the number: seed 3 at width 320 centres it at 320 * 5
    // / 8 = 200.
    const QPoint c(width * (seed % 5 + 2) / 8, height / 2);
    p.drawPolygon(QPolygon({c + QPoint(-d / 3, -d / 2), c + QPoint(d / 2, 0), c + QPoint(-d / 3, d / 2)}));
  }
  return image;
}

// The key is the number alone, so each size and shape needs a cache of its own.
std::string cached(QHash<int, std::string>& cache, int seed, int width, int height, bool round) {
  auto it = cache.find(seed);
  if (it == cache.end()) it = cache.insert(seed, encode(picture(seed, width, height, round)));
  return *it;
}

}  // namespace

std::string thumbnailBase64(int seed) {
  static QHash<int, std::string> cache;
  return cached(cache, seed, 320, 180, false);
}

std::string artistPhotoBase64(int seed) {
  static QHash<int, std::string> cache;
  return cached(cache, seed, 200, 200, true);
}

std::string invalidBase64() { return "#not*base64!"; }

std::string base64OfNoPicture() { return QByteArray("these bytes are no picture").toBase64().toStdString(); }

}  // namespace fake
