#pragma once
// A picture of a window (and of a dialog open over it) over the app's dark background, saved into the
// screenshot folder (build/screenshots under CTest).
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace korvane::testing {

inline bool saveScreenshot(QWidget* window, const QString& fileName, QWidget* dialog = nullptr) {
  const QString folder = qEnvironmentVariable("KR_SCREENSHOT_DIR", QDir::tempPath() + "/korvane-screenshots");
  if (!QDir().mkpath(folder)) return false;
  // Pending layouts first: the picture shows the page as the next frame draws it.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  QLinearGradient bg(0, 0, image.width(), image.height());
  bg.setColorAt(0, QColor(0x10, 0x1a, 0x2a));
  bg.setColorAt(1, QColor(0x06, 0x08, 0x0c));
  painter.fillRect(image.rect(), bg);
  window->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  if (dialog) {
    dialog->render(&painter, window->mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0))), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  painter.end();
  return image.save(QDir(folder).filePath(fileName));
}

}  // namespace korvane::testing
