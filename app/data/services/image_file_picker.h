#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace korvane {

// Asks the user for one image file without blocking. Tests put a fake in its place.
class ImageFilePicker {
 public:
  virtual ~ImageFilePicker() = default;

  // Calls done with the chosen file's path, or with an empty text when the user cancels; never after
  // context is gone.
  virtual void pickImage(QObject* context, std::function<void(const QString& path)> done) = 0;
};

}  // namespace korvane
