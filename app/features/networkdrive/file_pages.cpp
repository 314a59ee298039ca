#include "features/networkdrive/file_pages.h"

#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "features/fileupload/file_picker.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/fileupload/file_upload_screen.h"
#include "features/fileupload/user_file_screen.h"
#include "features/library/library_detail_controller.h"
#include "features/networkdrive/network_drive_controller.h"
#include "features/networkdrive/network_drive_screen.h"
#include "features/remote/websocket_controller.h"
#include "shell/tabletmain_controller.h"

namespace korvane {

namespace {

FilePageControllers filePageControllers() {
  Registry& r = Registry::instance();
  return {r.find<WebsocketController>(), r.find<MyStorageController>(), r.find<LibraryDetailController>(),
          r.find<TabletMainController>()};
}

}  // namespace

QWidget* networkDrivePage(QWidget* parent) {
  return new NetworkDriveScreen(filePageControllers(), Registry::instance().find<NetworkDriveController>(),
                                parent);
}

QWidget* userFilesPage(QWidget* parent) {
  return new UserFileScreen(filePageControllers(), Registry::instance().find<FileUploadController>(), parent);
}

QWidget* fileUploadPage(QWidget* parent) {
  Registry& r = Registry::instance();
  return new FileUploadScreen(r.find<FileUploadController>(), r.find<WebsocketController>(),
                              r.find<MyStorageController>(), r.find<TabletMainController>(), makeFilePicker(),
                              parent);
}

}  // namespace korvane
