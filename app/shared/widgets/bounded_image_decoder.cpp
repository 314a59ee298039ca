#include "shared/widgets/bounded_image_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace korvane {

Q_LOGGING_CATEGORY(lcImages, "korvane.widgets.images")

namespace {

bool isAlphabet(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' ||
         c == u'/';
}

}  // namespace

bool isStrictBase64(QStringView text) {
  if (text.isEmpty() || text.size() % 4 != 0) return false;
  qsizetype padding = 0;
  if (text.endsWith(u'=')) padding = text.endsWith(u"==") ? 2 : 1;
  const qsizetype body = text.size() - padding;
  for (qsizetype i = 0; i < body; ++i) {
    if (!isAlphabet(text[i].unicode())) return false;
  }
  return true;
}

namespace {

// Reads the picture of a Base64 text; sizeFor picks the decoded size from the picture's own (an invalid
// size: its own size).
template <typename SizeFor>
QImage readBase64Image(QStringView text, const ImageDecodeLimits& limits, SizeFor sizeFor) {
  if (text.size() > limits.maxTextChars) {
    qCDebug(lcImages) << "picture text of" << text.size() << "characters is over the limit; not decoded";
    return {};
  }
  if (!isStrictBase64(text)) {
    qCDebug(lcImages) << "picture text is not standard Base64; not decoded";
    return {};
  }
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(limits.allocationLimitMb);
  const QSize natural = reader.size();
  // The reader holds its limit against the size it decodes at, and a reader that scales only after
  // decoding would first build the whole picture: the picture's own size (at four bytes a pixel, as most
  // are read) is what counts.
  if (natural.isValid() &&
      qint64(natural.width()) * natural.height() * 4 > qint64(limits.allocationLimitMb) * 1024 * 1024) {
    qCDebug(lcImages) << "picture of" << natural << "is over the decoding limit; not decoded";
    return {};
  }
  const QSize wanted = natural.isValid() && !natural.isEmpty() ? sizeFor(natural) : QSize();
  if (wanted.isValid() && wanted != natural) reader.setScaledSize(wanted);
  QImage image = reader.read();
  if (image.isNull()) {
    qCDebug(lcImages) << "picture not decoded:" << reader.errorString();
    return {};
  }
  // A reader that cannot scale while decoding gives the full picture; bring it to the size asked for.
  if (wanted.isValid() && image.size() != wanted)
    image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

}  // namespace

QImage decodeBase64Image(QStringView text, int targetWidth, const ImageDecodeLimits& limits) {
  return readBase64Image(text, limits, [targetWidth](QSize natural) {
    if (targetWidth <= 0 || natural.width() <= targetWidth) return QSize();
    return QSize(targetWidth, std::max(1, int(qRound64(double(natural.height()) * targetWidth / natural.width()))));
  });
}

QImage decodeBase64ImageCovering(QStringView text, QSize box, const ImageDecodeLimits& limits) {
  if (box.isEmpty()) return decodeBase64Image(text, 0, limits);
  QImage image = readBase64Image(text, limits, [box](QSize natural) {
    const double scale = std::max(double(box.width()) / natural.width(), double(box.height()) / natural.height());
    if (scale >= 1.0) return QSize();
    return QSize(std::max(box.width(), int(std::ceil(natural.width() * scale))),
                 std::max(box.height(), int(std::ceil(natural.height() * scale))));
  });
  if (image.width() <= box.width() && image.height() <= box.height()) return image;
  const QSize crop(std::min(image.width(), box.width()), std::min(image.height(), box.height()));
  return image.copy((image.width() - crop.width()) / 2, (image.height() - crop.height()) / 2, crop.width(),
                    crop.height());
}

}  // namespace korvane
