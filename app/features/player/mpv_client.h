#pragma once

#include <QString>

#include <mpv/client.h>

namespace korvane {

// The libmpv client functions the engine uses, resolved from the library the video-libraries plug-in
// located (the video output loads the very same one).
struct MpvClient {
  decltype(&mpv_create) create = nullptr;
  decltype(&mpv_initialize) initialize = nullptr;
  decltype(&mpv_set_option_string) setOptionString = nullptr;
  decltype(&mpv_command_async) commandAsync = nullptr;
  decltype(&mpv_set_property_async) setPropertyAsync = nullptr;
  decltype(&mpv_observe_property) observeProperty = nullptr;
  decltype(&mpv_wait_event) waitEvent = nullptr;
  decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
  decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
  decltype(&mpv_error_string) errorString = nullptr;

  // The functions of the library at path; nullptr with *error when it does not load or is not libmpv.
  static const MpvClient* load(const QString& path, QString* error);
};

}  // namespace korvane
