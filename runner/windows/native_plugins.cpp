/*
 * Keeps a fixed table of plug-in names and registration functions and walks it once for an engine,
 * asking for a registrar under each name and handing it to the function in the same row. Table
 * order is registration order, and a refused name costs only that plug-in. A further plug-in needs
 * its header and a row here; the loop stays as it is.
 */
#include "native_plugins.h"

#include <cstdio>
#include <iterator>

#include <audio_recorder/audio_recorder_plugin.h>
#include <connectivity/connectivity_plugin.h>
#include <permissions/permissions_plugin.h>
#include <system_volume/system_volume_plugin.h>
#include <url_opener/url_opener_plugin.h>
#include <video_libraries/video_libraries_plugin.h>
#include <video_output/video_output_plugin.h>
#include <web_view/web_view_plugin.h>

namespace {

struct NativePlugin {
  const char* name;
  void (*registerWithRegistrar)(KrPluginRegistrarRef registrar);
};

// A row's name goes into both the registrar request and the error line, so name and function must
// belong to the same plug-in.
constexpr NativePlugin kNativePlugins[] = {
    {"ConnectivityPlugin", ConnectivityPluginRegisterWithRegistrar},
    {"WebViewPlugin", WebViewPluginRegisterWithRegistrar},
    {"VideoLibrariesPlugin", VideoLibrariesPluginRegisterWithRegistrar},
    {"VideoOutputPlugin", VideoOutputPluginRegisterWithRegistrar},
    {"PermissionsPlugin", PermissionsPluginRegisterWithRegistrar},
    {"AudioRecorderPlugin", AudioRecorderPluginRegisterWithRegistrar},
    {"UrlOpenerPlugin", UrlOpenerPluginRegisterWithRegistrar},
    {"SystemVolumePlugin", SystemVolumePluginRegisterWithRegistrar},
};

}  // namespace

void RegisterNativePlugins(KrEngineRef engine) {
  for (const NativePlugin& plugin : kNativePlugins) {
    KrPluginRegistrarRef registrar = KrEngineGetPluginRegistrar(engine, plugin.name);
    if (registrar == nullptr) {
      // The engine refused the name (and logged why); a plug-in handed no registrar could not attach.
      std::fprintf(stderr, "Plug-in %s not registered: the engine gave no registrar.\n", plugin.name);
      continue;
    }
    plugin.registerWithRegistrar(registrar);
  }
}
