#include "view_controller.h"

#include <utility>

ViewController::ViewController(int width, int height, const EngineProject& project)
    : m_arguments(project.entryArguments()) {
  // The pointers lead into the strings of m_arguments, so that vector must not change after this
  // loop.
  for (const std::string& argument : m_arguments) {
    m_argumentPointers.push_back(argument.c_str());
  }
  KrEngineProperties properties{};
  properties.assets_path = project.assetsPath().c_str();
  properties.icu_data_path = project.icuDataPath().c_str();
  properties.app_library_path = project.appLibraryPath().c_str();
  properties.entry_point = project.entryPoint().c_str();
  properties.entry_argc = static_cast<int>(m_argumentPointers.size());
  properties.entry_argv = m_argumentPointers.empty() ? nullptr : m_argumentPointers.data();
  for (size_t i = 0; i < project.options().size(); ++i) {
    properties.reserved_options[i] = project.options()[i];
  }

  m_engine = KrEngineCreate(&properties);
  if (m_engine == nullptr) {
    return;
  }
  // On failure the engine itself reports "Failed to create view controller." on standard error.
  m_controller = KrViewControllerCreate(width, height, m_engine);
}

ViewController::~ViewController() { release(); }

// Moving a vector hands over its storage and leaves the strings where they are, so the argument
// pointers stay valid in the new owner; copied strings would have other addresses.
ViewController::ViewController(ViewController&& other) noexcept
    : m_arguments(std::move(other.m_arguments)),
      m_argumentPointers(std::move(other.m_argumentPointers)),
      m_engine(std::exchange(other.m_engine, nullptr)),
      m_controller(std::exchange(other.m_controller, nullptr)) {}

ViewController& ViewController::operator=(ViewController&& other) noexcept {
  if (this != &other) {
    // The old engine ends before its argument strings are replaced, since it may still be reading
    // them.
    release();
    m_arguments = std::move(other.m_arguments);
    m_argumentPointers = std::move(other.m_argumentPointers);
    m_engine = std::exchange(other.m_engine, nullptr);
    m_controller = std::exchange(other.m_controller, nullptr);
  }
  return *this;
}

void ViewController::release() {
  // Both handles are cleared before anything is destroyed, so a call that comes back in meanwhile
  // finds null, and a second release does nothing.
  KrViewControllerRef controller = std::exchange(m_controller, nullptr);
  KrEngineRef engine = std::exchange(m_engine, nullptr);
  if (controller != nullptr) {
    // The controller took the engine over and ends it with itself.
    KrViewControllerDestroy(controller);
  } else if (engine != nullptr) {
    // An engine that no controller accepted is still ours to end.
    KrEngineDestroy(engine);
  }
}

KrViewRef ViewController::view() const {
  return m_controller != nullptr ? KrViewControllerGetView(m_controller) : nullptr;
}

HWND ViewController::viewWindow() const {
  KrViewRef currentView = view();
  return currentView != nullptr ? reinterpret_cast<HWND>(KrViewGetNativeWindow(currentView)) : nullptr;
}

bool ViewController::handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                              LRESULT* result) {
  if (m_controller == nullptr) {
    return false;
  }
  intptr_t engineResult = 0;
  if (!KrViewControllerHandleTopLevelWindowProc(m_controller, reinterpret_cast<KrNativeWindowHandle>(window),
                                                message, wparam, lparam, &engineResult)) {
    return false;
  }
  *result = engineResult;
  return true;
}

void ViewController::reloadSystemFonts() {
  if (m_engine != nullptr) {
    KrEngineReloadSystemFonts(m_engine);
  }
}

void ViewController::forceRedraw() {
  if (m_controller != nullptr) {
    KrViewControllerForceRedraw(m_controller);
  }
}

void ViewController::setNextFrameCallback(KrVoidCallback callback, void* userData) {
  if (m_engine != nullptr) {
    KrEngineSetNextFrameCallback(m_engine, callback, userData);
  }
}
