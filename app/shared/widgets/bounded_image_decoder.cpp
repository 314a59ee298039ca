#include "shared/widgets/bounded_image_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLoggingCategory>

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

QImage decodeBase64Image(QStringView text, int targetWidth, const ImageDecodeLimits& limits) {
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
  if (natural.isValid() && natural.width() > 0 && targetWidth > 0 && natural.width() > targetWidth) {
    const int height = std::max(1, int(qRound64(double(natural.height()) * targetWidth / natural.width())));
    reader.setScaledSize(QSize(targetWidth, height));
  }
  QImage image = reader.read();
  if (image.isNull()) {
    qCDebug(lcImages) << "picture not decoded:" << reader.errorString();
    return {};
  }
  // A reader that cannot scale while decoding gives the full picture; bring it to the width asked for.
  if (targetWidth > 0 && image.width() > targetWidth) {
    image = image.scaledToWidth(targetWidth, Qt::SmoothTransformation);
  }
  return image;
}

}  // namespace korvane
