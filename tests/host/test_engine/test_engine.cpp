// A stand-in for the user-interface engine, built on plain Win32, for tests of the Windows host. It does
// what the embedding interface promises (a child view window, frames, the next-frame callback, DPI) and
// logs every call, with the state of the host's top-level window at that moment.
//
// Environment: KR_HOST_TEST_LOG (log file), KR_TEST_ENGINE_FAIL ("engine" or "view"), KR_TEST_NULL_REGISTRAR
// (a plug-in name the engine refuses), KR_TEST_ACTIONS (comma list run after the first frame: theme, claim,
// fonts, dpi, close).
#include <windows.h>

#include <shellscalingapi.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "import_hooks.h"
#include "test_engine_hooks.h"
#include "test_log.h"

// Its address is the handle given to a plug-in. The engine's map owns it, so the handle ends with
// the engine.
struct KrPluginRegistrar {
  std::string name;
};

// Owned by the caller after KrEngineCreate and by the view controller once KrViewControllerCreate
// succeeds. takenOver records that handover, so that KrEngineDestroy does not delete it a second
// time.
struct KrEngine {
  std::wstring assets;
  std::wstring icu;
  std::wstring app;
  std::string entryPoint;
  // Kept as given: the entry point reads them only when the view controller starts the engine.
  int argc = 0;
  const char** argv = nullptr;
  bool takenOver = false;
  std::map<std::string, std::unique_ptr<KrPluginRegistrar>> registrars;
  KrVoidCallback nextFrame = nullptr;
  void* nextFrameData = nullptr;
};

struct KrView {
  HWND window = nullptr;
};

// alive turns false in KrViewControllerDestroy while the object itself stays allocated, so that
// other calls can still test it.
struct KrViewController {
  std::unique_ptr<KrEngine> engine;
  KrView view;
  bool alive = true;
};

namespace {

constexpr wchar_t kViewClass[] = L"KrTestEngineView";
constexpr UINT kDrawMessage = WM_APP + 1;
constexpr LRESULT kClaimedResult = 0x1234;
// A host that never shows its window is closed after this long, so that a broken run still ends.
constexpr UINT kWatchdogMs = 8000;
constexpr UINT_PTR kWatchdogTimer = 1;

HINSTANCE g_module = nullptr;
// Raised only while RunActions sends its claim message; KrViewControllerHandleTopLevelWindowProc
// then reports that message as handled.
bool g_claimColorization = false;
int g_framesDrawn = 0;

// Gives left, top, width and height, not the four edges: {40, 50, 1040, 650} becomes
// "40,50,1000,600".
std::string RectText(const RECT& r) {
  char text[96];
  std::snprintf(text, sizeof(text), "%ld,%ld,%ld,%ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return text;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, ',')) {
    // Empty parts are dropped, so "theme,,close," gives two actions and an unset variable gives
    // none.
    if (!part.empty()) {
      parts.push_back(part);
    }
  }
  return parts;
}

void LogHostState(const char* event, HWND view) {
  HWND host = HostWindow();
  RECT windowRect{};
  RECT client{};
  RECT viewRect{};
  GetWindowRect(host, &windowRect);
  GetClientRect(host, &client);
  GetWindowRect(view, &viewRect);
  MapWindowPoints(HWND_DESKTOP, host, reinterpret_cast<POINT*>(&viewRect), 2);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(host, &placement);
  wchar_t title[128] = {};
  GetWindowTextW(host, title, 128);
  TestLog(
      "%s %s show_command=%u zoomed=%d iconic=%d rect=%s client=%s view=%s view_parent_is_host=%d "
      "view_focused=%d class_icon=%d title=%s",
      event, Visibility().c_str(), placement.showCmd, IsZoomed(host) ? 1 : 0, IsIconic(host) ? 1 : 0,
      RectText(windowRect).c_str(), RectText(client).c_str(), RectText(viewRect).c_str(),
      GetParent(view) == host ? 1 : 0, GetFocus() == view ? 1 : 0,
      GetClassLongPtrW(host, GCLP_HICON) != 0 ? 1 : 0, Hex(Utf8(title)).c_str());
}

void SetLightTheme(DWORD value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                  L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
}

// Sent messages run the host's window procedure before the next line, so their effects are logged
// in order. The close message is posted instead and waits until the message loop comes round
// again.
void RunActions(HWND view) {
  HWND host = HostWindow();
  for (const std::string& action : Split(Env("KR_TEST_ACTIONS"))) {
    TestLog("action name=%s", action.c_str());
    if (action == "theme") {
      DWORD light = 0;
      DWORD size = sizeof(light);
      RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                   L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
      // light stays 0 when the registry value is missing, so the switch is then to 1. The new
      // value is written to the current user's registry and is not put back here.
      SetLightTheme(light == 0 ? 1 : 0);
      TestLog("theme_changed light=%d", light == 0 ? 1 : 0);
      SendMessageW(host, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    } else if (action == "claim") {
      // The flag is up only for this one send. If the host passes the engine's answer on, the line
      // reads claim_result value=0x1234.
      g_claimColorization = true;
      const LRESULT result = SendMessageW(host, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
      g_claimColorization = false;
      TestLog("claim_result value=%#llx", static_cast<unsigned long long>(result));
    } else if (action == "fonts") {
      SendMessageW(host, WM_FONTCHANGE, 0, 0);
    } else if (action == "dpi") {
      // 144 is 150% of the 96 DPI baseline. The suggested window is 1000 by 600 at 40,50, and what
      // the host made of it shows in the after_dpi_change line.
      RECT suggested{40, 50, 40 + 1000, 50 + 600};
      SendMessageW(host, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
      LogHostState("after_dpi_change", view);
    } else if (action == "close") {
      PostMessageW(host, WM_CLOSE, 0, 0);
    }
  }
}

void DrawFrame(HWND view, KrEngine* engine) {
  HDC dc = GetDC(view);
  RECT client{};
  GetClientRect(view, &client);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap =
      CreateCompatibleBitmap(dc, client.right > 0 ? client.right : 1, client.bottom > 0 ? client.bottom : 1);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(RGB(0x00, 0xBC, 0xD4));
  FillRect(memory, &client, brush);
  DeleteObject(brush);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(view, dc);
  ++g_framesDrawn;
  TestLog("frame_drawn index=%d %s", g_framesDrawn, Visibility().c_str());

  if (engine != nullptr && engine->nextFrame != nullptr) {
    KillTimer(view, kWatchdogTimer);
    KrVoidCallback callback = engine->nextFrame;
    void* data = engine->nextFrameData;
    engine->nextFrame = nullptr;
    callback(data);
    LogHostState("after_first_frame", view);
    RunActions(view);
  }
}

LRESULT CALLBACK ViewProcedure(HWND view, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null while CreateWindowExW is still sending its first messages, and again once
  // KrViewControllerDestroy has cleared it.
  auto* controller = reinterpret_cast<KrViewController*>(GetWindowLongPtrW(view, GWLP_USERDATA));
  switch (message) {
    case kDrawMessage:
      DrawFrame(view, controller != nullptr ? controller->engine.get() : nullptr);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // BeginPaint marks the area as painted; without it Windows would keep sending WM_PAINT.
      HDC dc = BeginPaint(view, &paint);
      HBRUSH brush = CreateSolidBrush(RGB(0x00, 0xBC, 0xD4));
      FillRect(dc, &paint.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(view, &paint);
      return 0;
    }
    case WM_TIMER:
      if (wparam == kWatchdogTimer) {
        // Win32 timers repeat, so this one is stopped before the host is asked to close.
        KillTimer(view, kWatchdogTimer);
        TestLog("watchdog_close");
        PostMessageW(HostWindow(), WM_CLOSE, 0, 0);
      }
      return 0;
    case WM_SETFOCUS:
      TestLog("view_focus");
      return 0;
    default:
      return DefWindowProcW(view, message, wparam, lparam);
  }
}

void RegisterViewClass() {
  static bool registered = false;
  if (registered) {
    return;
  }
  WNDCLASSW viewClass{};
  viewClass.lpfnWndProc = ViewProcedure;
  viewClass.hInstance = g_module;
  viewClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  viewClass.lpszClassName = kViewClass;
  RegisterClassW(&viewClass);
  registered = true;
}

// Writes a count line and then one line for each argument, in hex so that odd bytes survive. A
// null argv skips the loop whatever argc says, and a null entry prints as null.
void LogArguments(const char* event, int argc, const char** argv) {
  TestLog("%s argc=%d argv_null=%d", event, argc, argv == nullptr ? 1 : 0);
  for (int i = 0; i < argc && argv != nullptr; ++i) {
    TestLog("%s_arg index=%d hex=%s", event, i, argv[i] != nullptr ? Hex(argv[i]).c_str() : "null");
  }
}

}  // namespace

extern "C" {

// Copies the strings, with null paths stored as empty and a null entry point as "(null)", but
// keeps argv as a bare pointer that must stay valid until KrViewControllerCreate has read it.
// Returns null when KR_TEST_ENGINE_FAIL is "engine" or properties is null.
KrEngineRef KrEngineCreate(const KrEngineProperties* properties) {
  if (Env("KR_TEST_ENGINE_FAIL") == "engine" || properties == nullptr) {
    TestLog("engine_create result=null");
    return nullptr;
  }
  auto engine = std::make_unique<KrEngine>();
  engine->assets = properties->assets_path != nullptr ? properties->assets_path : L"";
  engine->icu = properties->icu_data_path != nullptr ? properties->icu_data_path : L"";
  engine->app = properties->app_library_path != nullptr ? properties->app_library_path : L"";
  engine->entryPoint = properties->entry_point != nullptr ? properties->entry_point : "(null)";
  engine->argc = properties->entry_argc;
  engine->argv = properties->entry_argv;
  TestLog("engine_create assets=%s icu=%s app=%s entry=%s options=%llu,%llu,%llu,%llu %s",
          Hex(Utf8(engine->assets.c_str())).c_str(), Hex(Utf8(engine->icu.c_str())).c_str(),
          Hex(Utf8(engine->app.c_str())).c_str(), Hex(engine->entryPoint).c_str(),
          static_cast<unsigned long long>(properties->reserved_options[0]),
          static_cast<unsigned long long>(properties->reserved_options[1]),
          static_cast<unsigned long long>(properties->reserved_options[2]),
          static_cast<unsigned long long>(properties->reserved_options[3]), Visibility().c_str());
  LogArguments("engine_create", engine->argc, engine->argv);
  return engine.release();
}

// Returns true only when it deleted the engine. After a takeover the controller's unique_ptr owns
// it, and deleting it here would free it twice.
bool KrEngineDestroy(KrEngineRef engine) {
  TestLog("engine_destroy taken_over=%d", engine != nullptr && engine->takenOver ? 1 : 0);
  if (engine == nullptr || engine->takenOver) {
    return false;
  }
  delete engine;
  return true;
}

void KrEngineReloadSystemFonts(KrEngineRef /*engine*/) { TestLog("reload_fonts"); }

KrPluginRegistrarRef KrEngineGetPluginRegistrar(KrEngineRef engine, const char* plugin_name) {
  const std::string name = plugin_name != nullptr ? plugin_name : "";
  TestLog("get_registrar name=%s %s", name.c_str(), Visibility().c_str());
  // A name is served once per engine: a plug-in that asks twice gets null the second time, the
  // same answer as for the name in KR_TEST_NULL_REGISTRAR.
  if (name == Env("KR_TEST_NULL_REGISTRAR") || engine->registrars.count(name) != 0) {
    TestLog("registrar_refused name=%s", name.c_str());
    return nullptr;
  }
  auto& registrar = engine->registrars[name];
  registrar = std::make_unique<KrPluginRegistrar>();
  registrar->name = name;
  return registrar.get();
}

void KrEngineSetNextFrameCallback(KrEngineRef engine, KrVoidCallback callback, void* user_data) {
  TestLog("set_next_frame_callback %s", Visibility().c_str());
  engine->nextFrame = callback;
  engine->nextFrameData = user_data;
}

// On success the controller owns the engine. When null is returned the engine has not changed
// hands, so the caller still has to pass it to KrEngineDestroy.
KrViewControllerRef KrViewControllerCreate(int width, int height, KrEngineRef engine) {
  TestLog("view_controller_create width=%d height=%d %s", width, height, Visibility().c_str());
  if (engine == nullptr || Env("KR_TEST_ENGINE_FAIL") == "view") {
    std::fputs("Failed to create view controller.\n", stderr);
    std::fflush(stderr);
    TestLog("view_controller_create result=null");
    return nullptr;
  }
  // The entry point runs now, with the arguments the host handed over at engine creation.
  LogArguments("entry_point", engine->argc, engine->argv);

  RegisterViewClass();
  auto* controller = new KrViewController();
  engine->takenOver = true;
  controller->engine.reset(engine);
  // The view starts under HWND_MESSAGE, so despite WS_VISIBLE it is not on screen until it is
  // given a real parent.
  controller->view.window = CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                                            width, height, HWND_MESSAGE, nullptr, g_module, nullptr);
  SetWindowLongPtrW(controller->view.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller));
  TestLog("view_created ok=%d", controller->view.window != nullptr ? 1 : 0);
  // Runs from the creation of the view until DrawFrame finds a waiting callback or the time is up.
  SetTimer(controller->view.window, kWatchdogTimer, kWatchdogMs, nullptr);
  g_engineRunning = true;
  return controller;
}

void KrViewControllerDestroy(KrViewControllerRef controller) {
  TestLog("view_controller_destroy %s", Visibility().c_str());
  if (controller == nullptr || !controller->alive) {
    TestLog("destroy_twice");
    return;
  }
  // The link to the controller is cut before DestroyWindow, whose messages still reach
  // ViewProcedure. The engine goes only after the window, and its registrars go with it.
  SetWindowLongPtrW(controller->view.window, GWLP_USERDATA, 0);
  DestroyWindow(controller->view.window);
  controller->view.window = nullptr;
  controller->engine.reset();
  controller->alive = false;
  g_engineRunning = false;
  TestLog("engine_shutdown");
  // The controller's memory stays, so that a later call through a stale pointer shows in the log.
}

KrEngineRef KrViewControllerGetEngine(KrViewControllerRef controller) {
  return controller->alive ? controller->engine.get() : nullptr;
}

// The result points into the controller, so the caller does not own it. Null also tells that the
// view window could not be created.
KrViewRef KrViewControllerGetView(KrViewControllerRef controller) {
  if (!controller->alive) {
    TestLog("call_after_destroy name=KrViewControllerGetView");
    return nullptr;
  }
  return controller->view.window != nullptr ? &controller->view : nullptr;
}

void KrViewControllerForceRedraw(KrViewControllerRef controller) {
  TestLog("force_redraw %s", Visibility().c_str());
  if (controller->alive) {
    // Posted, not drawn at once: this call returns first, and the frame with its callback comes
    // when the message loop picks the message up.
    PostMessageW(controller->view.window, kDrawMessage, 0, 0);
  }
}

bool KrViewControllerHandleTopLevelWindowProc(KrViewControllerRef controller, KrNativeWindowHandle /*window*/,
                                              uint32_t message, uintptr_t /*wparam*/, intptr_t /*lparam*/,
                                              intptr_t* result) {
  if (!controller->alive) {
    TestLog("message_after_destroy message=%#x", message);
    return false;
  }
  switch (message) {
    case WM_DESTROY:
    case WM_FONTCHANGE:
    case WM_DPICHANGED:
    case WM_DWMCOLORIZATIONCOLORCHANGED:
      TestLog("engine_offered message=%#x", message);
      break;
    default:
      break;
  }
  if (message == WM_DWMCOLORIZATIONCOLORCHANGED && g_claimColorization) {
    TestLog("engine_handled message=%#x", message);
    *result = kClaimedResult;
    return true;
  }
  return false;
}

KrNativeWindowHandle KrViewGetNativeWindow(KrViewRef view) {
  TestLog("get_native_window %s", Visibility().c_str());
  return reinterpret_cast<KrNativeWindowHandle>(view->window);
}

unsigned int KrGetDpiForMonitor(KrMonitorHandle monitor) {
  UINT dpiX = 0;
  UINT dpiY = 0;
  const char* source = "monitor";
  if (monitor == nullptr ||
      FAILED(GetDpiForMonitor(reinterpret_cast<HMONITOR>(monitor), MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) ||
      dpiX == 0) {
    HDC screen = GetDC(nullptr);
    dpiX = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    source = "device_caps";
  }
  TestLog("dpi value=%u monitor_null=%d source=%s", dpiX, monitor == nullptr ? 1 : 0, source);
  return dpiX;
}

void KrResyncOutputStreams(void) { TestLog("resync_output"); }

// The Linux host's window calls have no place on Windows; a call shows up in the log.
KrHostWindowRef KrHostWindowCreate(const char*, int, int, int, int) {
  TestLog("unexpected_call name=KrHostWindowCreate");
  return nullptr;
}
void KrHostWindowDestroy(KrHostWindowRef) { TestLog("unexpected_call name=KrHostWindowDestroy"); }
void KrHostWindowEmbed(KrHostWindowRef, KrNativeWindowHandle) {
  TestLog("unexpected_call name=KrHostWindowEmbed");
}
bool KrHostWindowShowNormal(KrHostWindowRef) {
  TestLog("unexpected_call name=KrHostWindowShowNormal");
  return false;
}
bool KrHostWindowIsVisible(KrHostWindowRef) {
  TestLog("unexpected_call name=KrHostWindowIsVisible");
  return false;
}
void KrHostWindowSetCloseCallback(KrHostWindowRef, KrVoidCallback, void*) {
  TestLog("unexpected_call name=KrHostWindowSetCloseCallback");
}
int KrHostRunEventLoop(void) {
  TestLog("unexpected_call name=KrHostRunEventLoop");
  return 0;
}
void KrHostQuit(int) { TestLog("unexpected_call name=KrHostQuit"); }

void KrTestPluginRegistered(const char* plugin_name, KrPluginRegistrarRef registrar) {
  TestLog("plugin name=%s registrar=%s %s", plugin_name,
          registrar != nullptr ? registrar->name.c_str() : "null", Visibility().c_str());
}

}  // extern "C"

// Process attach comes once for each load, so the hooks go in a single time. engine_running=1 at
// detach means that the last view controller created was not destroyed before the library went
// away.
BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_module = module;
    TestLog("process_attach");
    InstallImportHooks();
  } else if (reason == DLL_PROCESS_DETACH) {
    TestLog("process_detach engine_running=%d", g_engineRunning ? 1 : 0);
  }
  return TRUE;
}
