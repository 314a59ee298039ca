// The few libmpv functions the video output uses, resolved from the library the player loaded.
#pragma once

#include <QString>

#include <mpv/client.h>
#include <mpv/render.h>

struct MpvFunctions {
  decltype(&mpv_create_weak_client) createWeakClient = nullptr;
  decltype(&mpv_destroy) destroy = nullptr;
  decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
  decltype(&mpv_wait_event) waitEvent = nullptr;
  decltype(&mpv_observe_property) observeProperty = nullptr;
  decltype(&mpv_command_async) commandAsync = nullptr;
  decltype(&mpv_set_property_async) setPropertyAsync = nullptr;
  decltype(&mpv_set_option_string) setOptionString = nullptr;
  decltype(&mpv_render_context_create) renderCreate = nullptr;
  decltype(&mpv_render_context_free) renderFree = nullptr;
  decltype(&mpv_render_context_render) render = nullptr;
  decltype(&mpv_render_context_update) renderUpdate = nullptr;
  decltype(&mpv_render_context_set_update_callback) setUpdateCallback = nullptr;
  decltype(&mpv_error_string) errorString = nullptr;

  // The functions of the library at path (kept loaded); nullptr with *error set when it is not libmpv.
  static const MpvFunctions* forLibrary(const QString& path, QString* error);
};
