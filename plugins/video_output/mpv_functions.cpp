/*
 * Loads a libmpv by path and fills a table of its entry points, so callers reach mpv only through
 * function pointers of that one library.
 */
#include "mpv_functions.h"

#include <QHash>
#include <QLibrary>

#include <memory>

const MpvFunctions* MpvFunctions::forLibrary(const QString& path, QString* error) {
  static QHash<QString, std::shared_ptr<MpvFunctions>> loaded;
  // A path that loaded once answers from the cache, so the pointer handed out stays the same;
  // failures are not cached, and a later call tries the file again.
  if (auto it = loaded.constFind(path); it != loaded.constEnd()) return it->get();
  QLibrary library(path);  // never unloaded: render contexts live in it
  if (!library.load()) {
    if (error) *error = library.errorString();
    return nullptr;
  }
  auto f = std::make_shared<MpvFunctions>();
  bool complete = true;
  const auto take = [&](auto& slot, const char* name) {
    // The slot's own type gives the cast, so each name must match the function its field is
    // declared from.
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library.resolve(name));
    complete = complete && slot;
  };
  take(f->createWeakClient, "mpv_create_weak_client");
  take(f->destroy, "mpv_destroy");
  take(f->setWakeupCallback, "mpv_set_wakeup_callback");
  take(f->waitEvent, "mpv_wait_event");
  take(f->observeProperty, "mpv_observe_property");
  take(f->commandAsync, "mpv_command_async");
  take(f->setPropertyAsync, "mpv_set_property_async");
  take(f->setOptionString, "mpv_set_option_string");
  take(f->renderCreate, "mpv_render_context_create");
  take(f->renderFree, "mpv_render_context_free");
  take(f->render, "mpv_render_context_render");
  take(f->renderUpdate, "mpv_render_context_update");
  take(f->setUpdateCallback, "mpv_render_context_set_update_callback");
  take(f->errorString, "mpv_error_string");
  // One missing symbol rejects the whole table, so callers need not test single pointers.
  if (!complete) {
    if (error) *error = QStringLiteral("%1 is not a usable libmpv").arg(path);
    return nullptr;
  }
  loaded.insert(path, f);
  return f.get();
}
