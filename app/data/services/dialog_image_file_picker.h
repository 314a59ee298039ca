#pragma once

#include "data/services/image_file_picker.h"

namespace korvane {

// The platform's file-open dialog, opened non-blocking, filtered to image files.
class DialogImageFilePicker final : public ImageFilePicker {
 public:
  void pickImage(QObject* context, std::function<void(const QString& path)> done) override;
};

}  // namespace korvane
