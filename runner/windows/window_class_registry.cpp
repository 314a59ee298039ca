#include "window_class_registry.h"

#include "resources/resource.h"

namespace {

constexpr wchar_t kWindowClassName[] = L"KORVANE_REMOTE_HOST_WINDOW";

}  // namespace

WindowClassRegistry& WindowClassRegistry::Instance() {
  // Created at first use and never freed: window objects may outlive any static destructor order.
  static WindowClassRegistry* instance = new WindowClassRegistry();
  return *instance;
}

const wchar_t* WindowClassRegistry::ClassName(WNDPROC procedure) {
  if (!m_registered) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = kWindowClassName;
    // A failed registration shows up as a failed window creation.
    RegisterClassW(&windowClass);
    m_registered = true;
  }
  return kWindowClassName;
}

void WindowClassRegistry::Unregister() {
  UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
  m_registered = false;
}
