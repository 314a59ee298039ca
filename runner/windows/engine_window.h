#pragma once

#include <memory>

#include "engine_project.h"
#include "view_controller.h"
#include "win32_window.h"

// The top-level window that runs the engine: starts it once the native window exists, registers the native
// plug-ins, embeds the engine's view, shows itself at the engine's first frame and ends the engine when the
// native window goes.
class EngineWindow final : public Win32Window {
 public:
  explicit EngineWindow(const EngineProject& project);
  ~EngineWindow() override;

 protected:
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool OnCreated() override;
  void OnDestroying() override;

 private:
  static void ShowAtFirstFrame(void* self);

  EngineProject m_project;
  std::unique_ptr<ViewController> m_viewController;
};
