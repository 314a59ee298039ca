#pragma once

#include <QColor>
#include <QDialog>

#include <functional>

namespace korvane {

// The software-update alert for players older than the version the remote needs; its button closes it
// and runs the given action a moment later.
class VersionAlertDialog final : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kDownloadWebsite = "https://korvane.example/download";
  static constexpr int kActionDelayMs = 300;

  VersionAlertDialog(const QColor& accent, std::function<void()> afterClose, QWidget* parent = nullptr);

  // Opens the alert unless a dialog is open already.
  static void showVersionAlert(const QColor& accent, std::function<void()> afterClose);
};

}  // namespace korvane
