#pragma once

// Small real media files made by ffmpeg for the playback tests (test pattern and a tone).
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace korvane::testing {

// Writes a testsrc+sine file of the given length and size to path (H.264/AAC, faststart); true on success.
inline bool makeTestMedia(const QString& path, int seconds, const QString& size = QStringLiteral("160x120"),
                          int rate = 25) {
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) return false;
  QProcess p;
  p.start(ffmpeg, {"-v",
                   "error",
                   "-y",
                   "-f",
                   "lavfi",
                   "-i",
                   QStringLiteral("testsrc=size=%1:rate=%2:duration=%3").arg(size).arg(rate).arg(seconds),
                   "-f",
                   "lavfi",
                   "-i",
                   QStringLiteral("sine=f=440:d=%1").arg(seconds),
                   "-c:v",
                   "libx264",
                   "-preset",
                   "ultrafast",
                   "-pix_fmt",
                   "yuv420p",
                   "-g",
                   QString::number(rate),
                   "-c:a",
                   "aac",
                   "-shortest",
                   "-movflags",
                   "+faststart",
                   path});
  return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Share of pixels that are not near black.
inline double litShare(const QImage& image) {
  if (image.isNull()) return 0;
  const QImage small = image.scaled(64, 48).convertToFormat(QImage::Format_RGB32);
  int lit = 0;
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) lit += qGray(small.pixel(x, y)) > 40 ? 1 : 0;
  return double(lit) / (small.width() * small.height());
}

}  // namespace korvane::testing
