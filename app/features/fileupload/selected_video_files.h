#pragma once

#include <QString>

namespace korvane {

// The local file chosen for upload: its path, empty until one is picked.
struct SelectedVideoFiles {
  QString file;

  [[nodiscard]] bool hasFile() const { return !file.isEmpty(); }
  bool operator==(const SelectedVideoFiles&) const = default;
};

}  // namespace korvane
