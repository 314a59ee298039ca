/*
 * Reduces camera frames to grey images on the caller's thread and decodes QR codes from them on a
 * pool thread. offer() drops a frame while another is in work; otherwise start() raises the busy
 * flag and queues a job that runs readCodes(). A queued call on the application object then lowers
 * the flag and emits codesRead().
 */
#include "features/shareqr/qr_frame_reader.h"

// Must stand before the ZXing include: it makes the result text a UTF-8 std::string, which
// QString::fromStdString() expects.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include <atomic>

Q_DECLARE_LOGGING_CATEGORY(lcPairing)

namespace korvane {

// Held by the reader and by the running job together, so the job can still lower the flag when the
// reader has been destroyed.
struct QrFrameReader::Shared {
  std::atomic<bool> busy{false};
};

QrFrameReader::QrFrameReader(QObject* parent) : QObject(parent), m_shared(std::make_shared<Shared>()) {}

QrFrameReader::~QrFrameReader() = default;

bool QrFrameReader::isBusy() const { return m_shared->busy.load(); }

QImage QrFrameReader::luminance(const QVideoFrame& source) {
  // map() is not const, so it is called on a copy, which refers to the same frame data.
  QVideoFrame frame(source);
  if (!frame.isValid()) return {};
  switch (frame.pixelFormat()) {
    // These layouts keep one brightness byte per pixel in plane 0, so that plane is already the
    // grey image and the colour planes can be ignored.
    case QVideoFrameFormat::Format_Y8:
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21:
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YUV422P:
    case QVideoFrameFormat::Format_YV12:
    case QVideoFrameFormat::Format_IMC1:
    case QVideoFrameFormat::Format_IMC2:
    case QVideoFrameFormat::Format_IMC3:
    case QVideoFrameFormat::Format_IMC4: {
      if (!frame.map(QVideoFrame::ReadOnly)) return {};
      const int width = frame.width();
      const int height = frame.height();
      QImage grey(width, height, QImage::Format_Grayscale8);
      const uchar* plane = frame.bits(0);
      const int stride = frame.bytesPerLine(0);
      // Lines may be padded: at width 640 and stride 704, 640 bytes are copied and 64 skipped.
      if (plane && stride >= width && !grey.isNull()) {
        for (int y = 0; y < height; ++y)
          memcpy(grey.scanLine(y), plane + qsizetype(y) * stride, size_t(width));
      } else {
        grey = {};
      }
      frame.unmap();
      return grey;
    }
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRX8888: {
      // Memory order B, G, R, A: Qt's 32-bit RGB on this byte order.
      if (!frame.map(QVideoFrame::ReadOnly)) return {};
      const QImage wrapped(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0),
                           QImage::Format_RGB32);
      // The wrapped image only borrows the mapped memory, so the conversion into an image of its
      // own has to come before unmap().
      QImage grey = wrapped.convertToFormat(QImage::Format_Grayscale8);
      frame.unmap();
      return grey;
    }
    default:
      return frame.toImage().convertToFormat(QImage::Format_Grayscale8);
  }
}

QStringList QrFrameReader::readCodes(const QImage& image) {
  QStringList texts;
  if (image.isNull()) return texts;
  const QImage grey =
      image.format() == QImage::Format_Grayscale8 ? image : image.convertToFormat(QImage::Format_Grayscale8);
  try {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // The view borrows the pixels of the grey image, which must stay alive until the reading is
    // done.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
      if (result.isValid()) texts << QString::fromStdString(result.text());
    }
  } catch (const std::exception& error) {
    qCWarning(lcPairing) << "QR reader failed:" << error.what();
  } catch (...) {
    // On a pool thread an escaping exception would end the program.
    qCWarning(lcPairing) << "QR reader failed";
  }
  return texts;
}

bool QrFrameReader::offer(const QVideoFrame& frame) {
  // Tested before the conversion to spare that work for a frame that would be dropped.
  if (isBusy()) return false;
  return start(luminance(frame));
}

bool QrFrameReader::offer(const QImage& image) {
  if (isBusy()) return false;
  return start(image.convertToFormat(QImage::Format_Grayscale8));
}

bool QrFrameReader::start(QImage grey) {
  if (grey.isNull()) return false;
  bool expected = false;
  // Tests and raises the flag in one atomic step. A null image has been turned away before this,
  // so it cannot leave the flag raised with no job to lower it.
  if (!m_shared->busy.compare_exchange_strong(expected, true)) return false;
  std::shared_ptr<Shared> shared = m_shared;
  QPointer<QrFrameReader> self(this);
  QThreadPool::globalInstance()->start([shared, self, grey = std::move(grey)] {
    const QStringList texts = readCodes(grey);
    // Back on the UI thread; a reader that is gone by then hears nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [shared, self, texts] {
          // Lowered before the signal, so a slot can offer the next frame at once.
          shared->busy.store(false);
          if (self) emit self->codesRead(texts);
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace korvane
