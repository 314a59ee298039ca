#include "features/remote/remote_control_dialog.h"

#include "core/helpers/overlay.h"

namespace korvane {

RemoteControlDialog::RemoteControlDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("remoteControlDialog");
  setWindowTitle("Remote Control");
}

void RemoteControlDialog::showPanel() { Overlay::instance().openDialog(new RemoteControlDialog); }

}  // namespace korvane
