#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVideoFrame>

#include <memory>

namespace korvane {

// Reads QR codes from camera frames off the UI thread, one frame at a time: a frame that arrives while
// one is being read is dropped. The codes of each frame are reported on the UI thread.
class QrFrameReader final : public QObject {
  Q_OBJECT
 public:
  explicit QrFrameReader(QObject* parent = nullptr);
  ~QrFrameReader() override;

  // Takes the frame unless one is being read; false when it was dropped.
  bool offer(const QVideoFrame& frame);
  bool offer(const QImage& image);
  [[nodiscard]] bool isBusy() const;

  // The luminance plane of a frame (straight from the Y plane where the format has one).
  [[nodiscard]] static QImage luminance(const QVideoFrame& frame);
  // The texts of every QR code in a grey image (never throws).
  [[nodiscard]] static QStringList readCodes(const QImage& luminance);

 signals:
  // The texts of the QR codes found in one frame (possibly none).
  void codesRead(const QStringList& texts);

 private:
  bool start(QImage luminance);
  struct Shared;
  std::shared_ptr<Shared> m_shared;
};

}  // namespace korvane
