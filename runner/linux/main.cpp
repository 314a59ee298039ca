// The Linux host: builds the start settings for the folder "data" beside the program, starts the engine
// and its view, registers the plug-ins, shows the window at the engine's first frame and runs the event
// loop. Exit code 0 after a normal end, 1 when the window or the engine failed to start.
#include <engine/embedder.h>

#include <audio_recorder/audio_recorder_plugin.h>
#include <connectivity/connectivity_plugin.h>
#include <permissions/permissions_plugin.h>
#include <system_volume/system_volume_plugin.h>
#include <url_opener/url_opener_plugin.h>
#include <video_libraries/video_libraries_plugin.h>
#include <video_output/video_output_plugin.h>
#include <web_view/web_view_plugin.h>

#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace {

struct Plugin {
  const char* name;
  void (*registerWith)(KrPluginRegistrarRef);
};

// Registration order matters to the engine's log only, but it is fixed: this is the table order.
constexpr Plugin kPlugins[] = {
    {"ConnectivityPlugin", ConnectivityPluginRegisterWithRegistrar},
    {"WebViewPlugin", WebViewPluginRegisterWithRegistrar},
    {"VideoLibrariesPlugin", VideoLibrariesPluginRegisterWithRegistrar},
    {"VideoOutputPlugin", VideoOutputPluginRegisterWithRegistrar},
    {"PermissionsPlugin", PermissionsPluginRegisterWithRegistrar},
    {"AudioRecorderPlugin", AudioRecorderPluginRegisterWithRegistrar},
    {"UrlOpenerPlugin", UrlOpenerPluginRegisterWithRegistrar},
    {"SystemVolumePlugin", SystemVolumePluginRegisterWithRegistrar},
};

void registerNativePlugins(KrEngineRef engine) {
  for (const Plugin& plugin : kPlugins) {
    KrPluginRegistrarRef registrar = KrEngineGetPluginRegistrar(engine, plugin.name);
    if (registrar) plugin.registerWith(registrar);
  }
}

struct Host {
  KrHostWindowRef window = nullptr;
  KrViewControllerRef controller = nullptr;
};

void showWindow(void* data) { KrHostWindowShowNormal(static_cast<Host*>(data)->window); }

// Closing the window ends the engine before the loop stops.
void closeWindow(void* data) {
  auto* host = static_cast<Host*>(data);
  if (host->controller) {
    KrViewControllerRef controller = host->controller;
    host->controller = nullptr;
    KrViewControllerDestroy(controller);
  }
  KrHostQuit(0);
}

}  // namespace

int main(int argc, char** argv) {
  // The name of the installed desktop entry, for desktops that match windows to their launcher by it.
  QGuiApplication::setDesktopFileName(QStringLiteral("korvane-remote"));

  std::vector<const char*> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);

  KrEngineProperties properties{};
  properties.assets_path = L"data/korvane_assets";
  properties.icu_data_path = L"data/icudtl.dat";
  properties.app_library_path = L"data/app.so";
  properties.entry_point = "";
  properties.entry_argc = int(arguments.size());
  properties.entry_argv = arguments.empty() ? nullptr : arguments.data();

  KrEngineRef engine = KrEngineCreate(&properties);
  if (!engine) return 1;

  Host host;
  host.window = KrHostWindowCreate("vozuriravar Evaror", 10, 10, 1280, 720);
  if (!host.window) {
    KrEngineDestroy(engine);
    return 1;
  }
  host.controller = KrViewControllerCreate(1280, 720, engine);
  KrViewRef view = host.controller ? KrViewControllerGetView(host.controller) : nullptr;
  if (!view) {
    if (host.controller) {
      KrViewControllerDestroy(host.controller);
    } else {
      KrEngineDestroy(engine);
    }
    KrHostWindowDestroy(host.window);
    return 1;
  }
  registerNativePlugins(engine);
  KrHostWindowEmbed(host.window, KrViewGetNativeWindow(view));
  KrHostWindowSetCloseCallback(host.window, closeWindow, &host);
  KrEngineSetNextFrameCallback(engine, showWindow, &host);
  KrViewControllerForceRedraw(host.controller);

  const int code = KrHostRunEventLoop();
  if (host.controller) KrViewControllerDestroy(host.controller);
  KrHostWindowDestroy(host.window);
  return code;
}
