#pragma once

#include <windows.h>

// Process-wide record of the host's window class: registered at first need, unregistered when the last
// window object goes. Main thread only.
class WindowClassRegistry final {
 public:
  static WindowClassRegistry& Instance();

  // Registers the class unless it is registered already, and gives its name.
  const wchar_t* ClassName(WNDPROC procedure);
  void Unregister();

 private:
  WindowClassRegistry() = default;

  bool m_registered = false;
};
