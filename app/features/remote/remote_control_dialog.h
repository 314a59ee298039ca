#pragma once

#include <QDialog>

namespace korvane {

// The remote-control panel, opened as a modal dialog by the home menu and the remote buttons of the pages.
class RemoteControlDialog final : public QDialog {
  Q_OBJECT
 public:
  explicit RemoteControlDialog(QWidget* parent = nullptr);
  // Opens a new panel through the overlay service.
  static void showPanel();
};

}  // namespace korvane
