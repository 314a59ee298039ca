#include "engine_window.h"

#include "native_plugins.h"

EngineWindow::EngineWindow(const EngineProject& project) : m_project(project) {}

EngineWindow::~EngineWindow() {
  // The engine ends before the base class destroys the native window.
  m_viewController.reset();
}

bool EngineWindow::OnCreated() {
  if (!Win32Window::OnCreated()) {
    return false;
  }
  const RECT frame = ClientRect();
  // Assigning drops a controller left from an earlier native window.
  m_viewController =
      std::make_unique<ViewController>(frame.right - frame.left, frame.bottom - frame.top, m_project);
  if (m_viewController->engine() == nullptr || m_viewController->viewWindow() == nullptr) {
    return false;
  }
  RegisterNativePlugins(m_viewController->engine());
  EmbedChild(m_viewController->viewWindow());
  // Created hidden, the window shows once there is something to see.
  m_viewController->setNextFrameCallback(&EngineWindow::ShowAtFirstFrame, this);
  m_viewController->forceRedraw();
  return true;
}

void EngineWindow::OnDestroying() {
  if (m_viewController) {
    // reset() clears the pointer before the controller ends, so nothing reaches a dying engine.
    m_viewController.reset();
  }
  Win32Window::OnDestroying();
}

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (m_viewController) {
    LRESULT result = 0;
    if (m_viewController->handleTopLevelWindowProc(window, message, wparam, lparam, &result)) {
      return result;
    }
  }
  if (message == WM_FONTCHANGE && m_viewController) {
    m_viewController->reloadSystemFonts();
  }
  return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void EngineWindow::ShowAtFirstFrame(void* self) { static_cast<EngineWindow*>(self)->ShowNormal(); }
