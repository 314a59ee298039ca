/*
 * Wraps one native window in a C++ object whose address travels through CreateWindowExW and comes
 * back in WM_NCCREATE, where the static window procedure stores it in the window's user data. From
 * then on messages reach the virtual HandleMessage, which keeps the child sized and focused and
 * the title bar in step with the theme. Destruction can start from TearDown or from the system,
 * and both ways meet in WM_DESTROY. A process-wide count of live objects decides when the shared
 * window class is unregistered.
 */
#include "win32_window.h"

#include <dwmapi.h>

#include <engine/embedder.h>

#include "unique_handle.h"
#include "window_class_registry.h"

namespace {

// Not in every SDK's headers; the value is fixed by the system.
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";

// Live Win32Window objects of the process; the window class goes when the last one does.
int LiveWindowCount = 0;

void ReleaseLibrary(HMODULE module) { FreeLibrary(module); }

using LibraryHandle = UniqueHandle<HMODULE, ReleaseLibrary>;

// Lets the title bar and frame scale with the monitor's DPI where the system offers it.
void EnableFullDpiSupportIfAvailable(HWND window) {
  const LibraryHandle user32(LoadLibraryW(L"User32.dll"));
  if (!user32) {
    return;
  }
  using EnableNonClientDpiScaling = BOOL(WINAPI*)(HWND);
  // Looked up at run time because older systems lack the function; a direct import would keep the
  // program from starting there.
  auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
      reinterpret_cast<void*>(GetProcAddress(user32.get(), "EnableNonClientDpiScaling")));
  if (enable != nullptr) {
    enable(window);
  }
}

// Truncates toward zero: 1280 at 1.5 gives 1920, and 15 at 1.25 gives 18, not 19.
int Scale(unsigned int source, double scale) { return static_cast<int>(source * scale); }

}  // namespace

Win32Window::Win32Window() { ++LiveWindowCount; }

Win32Window::~Win32Window() {
  // Counted down before TearDown, which unregisters the class at zero. A virtual call from here no
  // longer reaches a subclass, so a subclass that needs its OnDestroying must call TearDown in its
  // own destructor.
  --LiveWindowCount;
  TearDown();
}

bool Win32Window::OpenWindow(const std::wstring& title, const Point& origin, const Size& size) {
  // Reopening replaces an existing window. The class stays registered because this object is
  // itself still counted.
  TearDown();

  const wchar_t* className = WindowClassRegistry::Instance().ClassName(WindowProcedure);

  const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
  HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
  // 96 DPI is a scale of 1.0, so a monitor at 144 DPI gives 1.5.
  const double scale = KrGetDpiForMonitor(reinterpret_cast<KrMonitorHandle>(monitor)) / 96.0;

  HWND window = CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, Scale(origin.x, scale),
                                Scale(origin.y, scale), Scale(size.width, scale), Scale(size.height, scale),
                                nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) {
    return false;
  }
  ApplyTitleBarTheme(window);
  return OnCreated();
}

void Win32Window::TearDown() {
  // Runs again when DestroyWindow below sends WM_DESTROY, and also when there is no window yet, so
  // overrides must bear repeated calls.
  OnDestroying();
  if (m_window != nullptr) {
    DestroyWindow(m_window);
    m_window = nullptr;
  }
  if (LiveWindowCount == 0) {
    WindowClassRegistry::Instance().Unregister();
  }
}

void Win32Window::SetQuitWhenClosed(bool quitWhenClosed) { m_quitWhenClosed = quitWhenClosed; }

void Win32Window::EmbedChild(HWND child) {
  m_child = child;
  SetParent(child, m_window);
  const RECT frame = ClientRect();
  MoveWindow(child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
  SetFocus(child);
}

bool Win32Window::ShowNormal() { return ShowWindow(m_window, SW_SHOWNORMAL) != 0; }

RECT Win32Window::ClientRect() const {
  RECT frame{};
  GetClientRect(m_window, &frame);
  return frame;
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    EnableFullDpiSupportIfAvailable(window);
    // Set before CreateWindowExW returns, so handlers that run during creation already see the
    // handle.
    static_cast<Win32Window*>(create->lpCreateParams)->m_window = window;
    return DefWindowProcW(window, message, wparam, lparam);
  }
  if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
    return self->HandleMessage(window, message, wparam, lparam);
  }
  // Messages that arrive before WM_NCCREATE find no stored object and get the default handling.
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_DESTROY:
      // Cleared first so that the nested TearDown does not destroy a window that is already going.
      m_window = nullptr;
      TearDown();
      if (m_quitWhenClosed) {
        PostQuitMessage(0);
      }
      return 0;

    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }

    case WM_SIZE:
      if (m_child != nullptr) {
        const RECT frame = ClientRect();
        MoveWindow(m_child, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
      }
      return 0;

    case WM_ACTIVATE:
      if (m_child != nullptr) {
        SetFocus(m_child);
      }
      return 0;

    case WM_DWMCOLORIZATIONCOLORCHANGED:
      ApplyTitleBarTheme(window);
      return 0;

    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

bool Win32Window::OnCreated() { return true; }

void Win32Window::OnDestroying() {}

void Win32Window::ApplyTitleBarTheme(HWND window) {
  DWORD lightTheme = 0;
  DWORD size = sizeof(lightTheme);
  const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, kThemeKey, kLightThemeValue, RRF_RT_REG_DWORD,
                                      nullptr, &lightTheme, &size);
  if (status == ERROR_SUCCESS) {
    // The registry value says whether apps are light, so 0 means dark. If it can't be read, the
    // title bar keeps its present look.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
  }
}
