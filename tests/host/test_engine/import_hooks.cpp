#include "import_hooks.h"

#include <windows.h>

#include <dwmapi.h>
#include <objbase.h>

#include <cstring>

#include "test_log.h"

// Set by KrViewControllerCreate and cleared by KrViewControllerDestroy, so a log line for quitting
// or COM shutdown shows whether the engine was still up.
bool g_engineRunning = false;

namespace {

bool ReplaceImport(const char* dllName, const char* function, void* replacement, void** original) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) {
    return false;
  }
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    if (_stricmp(reinterpret_cast<char*>(base + entry->Name), dllName) != 0) {
      continue;
    }
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(
        base + (entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk));
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
        continue;
      }
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<char*>(byName->Name), function) != 0) {
        continue;
      }
      DWORD protection = 0;
      VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
      *original = reinterpret_cast<void*>(slots->u1.Function);
      slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
      return true;
    }
  }
  return false;
}

decltype(&GetMessageW) realGetMessageW;
decltype(&PostQuitMessage) realPostQuitMessage;
decltype(&ShowWindow) realShowWindow;
decltype(&RegisterClassW) realRegisterClassW;
decltype(&UnregisterClassW) realUnregisterClassW;
decltype(&CreateWindowExW) realCreateWindowExW;
decltype(&DwmSetWindowAttribute) realDwmSetWindowAttribute;
decltype(&CoInitializeEx) realCoInitializeEx;
decltype(&CoUninitialize) realCoUninitialize;
decltype(&AttachConsole) realAttachConsole;
decltype(&AllocConsole) realAllocConsole;
decltype(&IsDebuggerPresent) realIsDebuggerPresent;

// Logs the first call and the end of the loop. GetMessageW returns 0 for WM_QUIT, whose wParam
// carries the code given to PostQuitMessage; an error result of -1 is passed on without a line.
BOOL WINAPI HookGetMessageW(MSG* message, HWND window, UINT first, UINT last) {
  static bool started = false;
  if (!started) {
    started = true;
    TestLog("message_loop_start");
  }
  const BOOL result = realGetMessageW(message, window, first, last);
  if (result == 0) {
    TestLog("message_loop_end quit_code=%d engine_running=%d", static_cast<int>(message->wParam),
            g_engineRunning ? 1 : 0);
  }
  return result;
}

void WINAPI HookPostQuitMessage(int code) {
  TestLog("post_quit code=%d engine_running=%d", code, g_engineRunning ? 1 : 0);
  realPostQuitMessage(code);
}

BOOL WINAPI HookShowWindow(HWND window, int command) {
  TestLog("show_window command=%d host=%d", command, window == HostWindow() ? 1 : 0);
  return realShowWindow(window, command);
}

ATOM WINAPI HookRegisterClassW(const WNDCLASSW* windowClass) {
  const ATOM atom = realRegisterClassW(windowClass);
  TestLog(
      "register_class style=%u icon=%d cursor=%d background=%d extra=%d,%d instance_is_program=%d "
      "name_ok=%d atom_ok=%d",
      windowClass->style, windowClass->hIcon != nullptr ? 1 : 0, windowClass->hCursor != nullptr ? 1 : 0,
      windowClass->hbrBackground != nullptr ? 1 : 0, windowClass->cbClsExtra, windowClass->cbWndExtra,
      windowClass->hInstance == GetModuleHandleW(nullptr) ? 1 : 0,
      windowClass->lpszClassName != nullptr && windowClass->lpszClassName[0] != 0 ? 1 : 0, atom != 0 ? 1 : 0);
  return atom;
}

BOOL WINAPI HookUnregisterClassW(const wchar_t* name, HINSTANCE instance) {
  const BOOL result = realUnregisterClassW(name, instance);
  TestLog("unregister_class result=%d", result ? 1 : 0);
  return result;
}

HWND WINAPI HookCreateWindowExW(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style,
                                int x, int y, int width, int height, HWND parent, HMENU menu,
                                HINSTANCE instance, void* parameter) {
  HWND window = realCreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, menu,
                                    instance, parameter);
  TestLog(
      "create_window ex_style=%lu style=%#lx x=%d y=%d width=%d height=%d parent=%d title=%s ok=%d error=%lu",
      exStyle, style, x, y, width, height, parent != nullptr ? 1 : 0, Hex(Utf8(title)).c_str(),
      window != nullptr ? 1 : 0, window != nullptr ? 0ul : GetLastError());
  return window;
}

HRESULT WINAPI HookDwmSetWindowAttribute(HWND window, DWORD attribute, const void* value, DWORD size) {
  const HRESULT result = realDwmSetWindowAttribute(window, attribute, value, size);
  // The value is read only when the size is that of a BOOL, so TRUE prints value=1 and an
  // attribute of another size prints value=-1.
  const int number = size == sizeof(BOOL) ? *static_cast<const BOOL*>(value) : -1;
  TestLog("dwm_set attribute=%lu value=%d size=%lu host=%d hr=%#lx", attribute, number, size,
          window == HostWindow() ? 1 : 0, static_cast<unsigned long>(result));
  return result;
}

HRESULT WINAPI HookCoInitializeEx(void* reserved, DWORD flags) {
  const HRESULT result = realCoInitializeEx(reserved, flags);
  TestLog("co_initialize flags=%lu hr=%#lx", flags, static_cast<unsigned long>(result));
  return result;
}

void WINAPI HookCoUninitialize() {
  TestLog("co_uninitialize engine_running=%d", g_engineRunning ? 1 : 0);
  realCoUninitialize();
}

BOOL WINAPI HookAttachConsole(DWORD process) {
  const BOOL result = realAttachConsole(process);
  TestLog("attach_console parent=%d result=%d", process == ATTACH_PARENT_PROCESS ? 1 : 0, result ? 1 : 0);
  return result;
}

BOOL WINAPI HookAllocConsole() {
  TestLog("alloc_console");
  return realAllocConsole();
}

// KR_TEST_DEBUGGER=1 lets the host believe it runs under a debugger.
BOOL WINAPI HookIsDebuggerPresent() {
  const BOOL result = Env("KR_TEST_DEBUGGER") == "1" ? TRUE : realIsDebuggerPresent();
  TestLog("is_debugger_present result=%d", result ? 1 : 0);
  return result;
}

template <typename Function>
void Hook(const char* dll, const char* name, Function replacement, Function* original) {
  void* previous = nullptr;
  if (ReplaceImport(dll, name, reinterpret_cast<void*>(replacement), &previous)) {
    *original = reinterpret_cast<Function>(previous);
  } else {
    TestLog("hook_missing name=%s", name);
  }
}

}  // namespace

void InstallImportHooks() {
  Hook("user32.dll", "GetMessageW", &HookGetMessageW, &realGetMessageW);
  Hook("user32.dll", "PostQuitMessage", &HookPostQuitMessage, &realPostQuitMessage);
  Hook("user32.dll", "ShowWindow", &HookShowWindow, &realShowWindow);
  Hook("user32.dll", "RegisterClassW", &HookRegisterClassW, &realRegisterClassW);
  Hook("user32.dll", "UnregisterClassW", &HookUnregisterClassW, &realUnregisterClassW);
  Hook("user32.dll", "CreateWindowExW", &HookCreateWindowExW, &realCreateWindowExW);
  Hook("dwmapi.dll", "DwmSetWindowAttribute", &HookDwmSetWindowAttribute, &realDwmSetWindowAttribute);
  Hook("ole32.dll", "CoInitializeEx", &HookCoInitializeEx, &realCoInitializeEx);
  Hook("ole32.dll", "CoUninitialize", &HookCoUninitialize, &realCoUninitialize);
  Hook("kernel32.dll", "AttachConsole", &HookAttachConsole, &realAttachConsole);
  Hook("kernel32.dll", "AllocConsole", &HookAllocConsole, &realAllocConsole);
  Hook("kernel32.dll", "IsDebuggerPresent", &HookIsDebuggerPresent, &realIsDebuggerPresent);
}
