#include "features/player/mpv_client.h"

#include <QHash>
#include <QLibrary>

#include <memory>

namespace korvane {

const MpvClient* MpvClient::load(const QString& path, QString* error) {
  static QHash<QString, std::shared_ptr<MpvClient>> loaded;
  if (auto it = loaded.constFind(path); it != loaded.constEnd()) return it->get();
  QLibrary library(path);  // stays loaded for the run
  if (!library.load()) {
    if (error) *error = library.errorString();
    return nullptr;
  }
  auto c = std::make_shared<MpvClient>();
  bool complete = true;
  const auto take = [&](auto& slot, const char* name) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library.resolve(name));
    complete = complete && slot;
  };
  take(c->create, "mpv_create");
  take(c->initialize, "mpv_initialize");
  take(c->setOptionString, "mpv_set_option_string");
  take(c->commandAsync, "mpv_command_async");
  take(c->setPropertyAsync, "mpv_set_property_async");
  take(c->observeProperty, "mpv_observe_property");
  take(c->waitEvent, "mpv_wait_event");
  take(c->setWakeupCallback, "mpv_set_wakeup_callback");
  take(c->terminateDestroy, "mpv_terminate_destroy");
  take(c->errorString, "mpv_error_string");
  if (!complete) {
    if (error) *error = QStringLiteral("%1 is not a usable libmpv").arg(path);
    return nullptr;
  }
  loaded.insert(path, c);
  return c.get();
}

}  // namespace korvane
