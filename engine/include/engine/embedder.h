/* C embedding interface of the korvane user-interface engine.
 *
 * The hosts (runner/linux, runner/windows) talk to the engine only through this header. Every function is
 * called on the host's main thread. No function throws; failures are reported as null handles or false.
 * Wide-text paths are UTF-16 on Windows and UTF-32 elsewhere (the platform's wchar_t); the engine resolves
 * relative paths against the folder of the running program.
 */
#ifndef KORVANE_ENGINE_EMBEDDER_H
#define KORVANE_ENGINE_EMBEDDER_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#if defined(KR_ENGINE_BUILDING)
#if defined(_WIN32)
#define KR_EXPORT __declspec(dllexport)
#else
#define KR_EXPORT __attribute__((visibility("default")))
#endif
#else
#if defined(_WIN32)
#define KR_EXPORT __declspec(dllimport)
#else
#define KR_EXPORT
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KrEngine* KrEngineRef;
typedef struct KrViewController* KrViewControllerRef;
typedef struct KrView* KrViewRef;
typedef struct KrPluginRegistrar* KrPluginRegistrarRef;
typedef struct KrHostWindow* KrHostWindowRef;

/* Handles of the platform's window system, opaque to the host.
 * KrNativeWindowHandle: a native window. On Windows an HWND; on Linux the window system's id of the window
 * (Qt's WId, an X11 window id under xcb) stored in the pointer's bits.
 * KrMonitorHandle: a monitor. On Windows an HMONITOR; on Linux the position of the screen in the engine's
 * screen list (QGuiApplication::screens()) plus one, stored in the pointer's bits. NULL means the primary
 * screen on every platform. */
typedef struct KrNativeWindowOpaque* KrNativeWindowHandle;
typedef struct KrMonitorOpaque* KrMonitorHandle;

/* Start settings of an engine. */
typedef struct {
  /* Folder of the application's assets, e.g. "data/korvane_assets". */
  const wchar_t* assets_path;
  /* ICU data file, e.g. "data/icudtl.dat". Qt brings its own ICU; the path is accepted and not read. */
  const wchar_t* icu_data_path;
  /* Application code library, e.g. "data/app.so". */
  const wchar_t* app_library_path;
  /* Name of the entry point in the application library; NULL or "" selects the default entry point. */
  const char* entry_point;
  /* Arguments handed to the entry point, UTF-8, in order. May be NULL when the count is 0. */
  int entry_argc;
  const char** entry_argv;
  /* Further options; all zero for the default behaviour. */
  uint64_t reserved_options[4];
} KrEngineProperties;

/* Name of the default entry point that the application library exports:
 *   extern "C" int kr_app_main(int argc, const char** argv);  (returns 0 when the app started)
 */
#define KR_APP_DEFAULT_ENTRY_POINT "kr_app_main"

/* Engine ------------------------------------------------------------------------------------------- */

/* Creates an engine from the start settings; NULL when the settings are unusable. */
KR_EXPORT KrEngineRef KrEngineCreate(const KrEngineProperties* properties);
/* Destroys an engine that no view controller has taken over. Returns false for an engine in use. */
KR_EXPORT bool KrEngineDestroy(KrEngineRef engine);
/* Lets the engine read the installed fonts again. */
KR_EXPORT void KrEngineReloadSystemFonts(KrEngineRef engine);
/* Registrar under which the plug-in of that name attaches to the engine; NULL for a name registered
 * already (the engine logs the refusal). */
KR_EXPORT KrPluginRegistrarRef KrEngineGetPluginRegistrar(KrEngineRef engine, const char* plugin_name);
/* Runs the callback once, after the next frame has been drawn. */
typedef void (*KrVoidCallback)(void* user_data);
KR_EXPORT void KrEngineSetNextFrameCallback(KrEngineRef engine, KrVoidCallback callback, void* user_data);

/* View controller ---------------------------------------------------------------------------------- */

/* Takes the engine over and starts it: loads the application library and runs its entry point with the
 * entry arguments. Returns NULL when the engine cannot start; then it writes
 * "Failed to create view controller." to standard error. Sizes are physical pixels. */
KR_EXPORT KrViewControllerRef KrViewControllerCreate(int width, int height, KrEngineRef engine);
/* Ends the view and the engine that it took over. */
KR_EXPORT void KrViewControllerDestroy(KrViewControllerRef controller);
KR_EXPORT KrEngineRef KrViewControllerGetEngine(KrViewControllerRef controller);
KR_EXPORT KrViewRef KrViewControllerGetView(KrViewControllerRef controller);
/* Draws a frame. */
KR_EXPORT void KrViewControllerForceRedraw(KrViewControllerRef controller);
/* Offers a top-level window message to the engine first. Returns true when the engine handled it; its
 * result is then written to *result. On platforms without window messages it always returns false. */
KR_EXPORT bool KrViewControllerHandleTopLevelWindowProc(KrViewControllerRef controller,
                                                        KrNativeWindowHandle window, uint32_t message,
                                                        uintptr_t wparam, intptr_t lparam, intptr_t* result);

/* View --------------------------------------------------------------------------------------------- */

/* Native window of the view, to be embedded as a child of the host's top-level window: on Windows the
 * view's HWND, on Linux its window id (see KrNativeWindowHandle). NULL for no view. */
KR_EXPORT KrNativeWindowHandle KrViewGetNativeWindow(KrViewRef view);

/* Process -------------------------------------------------------------------------------------------- */

/* DPI of the screen that the monitor names (see KrMonitorHandle): 96 at a scale of 100 %, 120 at 125 %, and
 * so on. A monitor that names no screen gives the primary screen's DPI; without any screen, 96. */
KR_EXPORT unsigned int KrGetDpiForMonitor(KrMonitorHandle monitor);
/* Makes the engine's own standard output and error follow the process's reopened streams. */
KR_EXPORT void KrResyncOutputStreams(void);

/* Top-level window for hosts whose platform has no window toolkit of its own (Linux) --------------------- */

/* Creates a hidden top-level window; sizes are logical pixels. */
KR_EXPORT KrHostWindowRef KrHostWindowCreate(const char* title_utf8, int x, int y, int width, int height);
KR_EXPORT void KrHostWindowDestroy(KrHostWindowRef window);
/* Makes a view's native window (from KrViewGetNativeWindow) the content that fills the window. */
KR_EXPORT void KrHostWindowEmbed(KrHostWindowRef window, KrNativeWindowHandle native_child);
/* Shows the window in its normal state; returns whether it was visible before. */
KR_EXPORT bool KrHostWindowShowNormal(KrHostWindowRef window);
KR_EXPORT bool KrHostWindowIsVisible(KrHostWindowRef window);
/* Runs when the user closes the window, before it goes away. */
KR_EXPORT void KrHostWindowSetCloseCallback(KrHostWindowRef window, KrVoidCallback callback, void* user_data);
/* Runs the event loop until KrHostQuit; returns the exit code given to it. */
KR_EXPORT int KrHostRunEventLoop(void);
KR_EXPORT void KrHostQuit(int exit_code);

#ifdef __cplusplus
}
#endif

#endif /* KORVANE_ENGINE_EMBEDDER_H */
