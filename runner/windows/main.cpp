#include <windows.h>

#include <objbase.h>

#include <cstdlib>
#include <memory>

#include "engine_project.h"
#include "engine_window.h"
#include "utils.h"

int APIENTRY wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previousInstance*/, wchar_t* /*commandLine*/,
                      int /*showCommand*/) {
  // Output goes to the console of whoever started us; a console of our own only helps under a debugger.
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
    AttachDebugConsole();
  }

  // The engine and the plug-ins may use COM; a failure here leaves them to report their own.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  EngineProject project(L"data");
  project.setEntryArguments(CommandLineArgumentsUtf8());

  auto window = std::make_unique<EngineWindow>(project);
  if (!window->OpenWindow(L"vozuriravar Evaror", Win32Window::Point{10, 10}, Win32Window::Size{1280, 720})) {
    window.reset();
    return EXIT_FAILURE;
  }
  window->SetQuitWhenClosed(true);

  MSG message;
  // GetMessageW gives -1 on an error; only a positive result is a message to dispatch.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }

  CoUninitialize();
  window.reset();
  return EXIT_SUCCESS;
}
