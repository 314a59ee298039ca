#pragma once

class QWidget;

namespace korvane {

// The page builders of the network drive (6), the user files (51) and the upload page (5); each asks the
// registry for what its page uses.
[[nodiscard]] QWidget* networkDrivePage(QWidget* parent);
[[nodiscard]] QWidget* userFilesPage(QWidget* parent);
[[nodiscard]] QWidget* fileUploadPage(QWidget* parent);

}  // namespace korvane
