// The four shared controllers of the navigation list's source file, resolved here where the controllers
// are known.
#include "shared/widgets/drawer.h"

#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"
#include "shell/tabletmain_controller.h"

#include <QPointer>

namespace korvane {

namespace {
template <typename T>
T* kept(QPointer<T>& slot) {
  if (!slot) slot = Registry::instance().get<T>();
  return slot.data();
}
}  // namespace

WebsocketController* websocketcontroller() {
  static QPointer<WebsocketController> slot;
  return kept(slot);
}
ServerDataController* serverdatacontroller() {
  static QPointer<ServerDataController> slot;
  return kept(slot);
}
MyStorageController* storagecontroller() {
  static QPointer<MyStorageController> slot;
  return kept(slot);
}
TabletMainController* tabletcontroller() {
  static QPointer<TabletMainController> slot;
  return kept(slot);
}

}  // namespace korvane
