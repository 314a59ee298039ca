#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include <engine/embedder.h>

#include "engine_project.h"

// Owner of one running engine and its view: starts the engine from a project, takes it over with a view
// controller and ends both when it goes. Move-only.
class ViewController final {
 public:
  // Starts the engine; engine() or view() is null when that failed.
  ViewController(int width, int height, const EngineProject& project);
  ~ViewController();

  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;
  ViewController(ViewController&& other) noexcept;
  ViewController& operator=(ViewController&& other) noexcept;

  [[nodiscard]] KrEngineRef engine() const { return m_engine; }
  [[nodiscard]] KrViewRef view() const;
  [[nodiscard]] HWND viewWindow() const;

  // Offers a top-level window message to the engine; true when the engine handled it (result in *result).
  bool handleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
  void reloadSystemFonts();
  void forceRedraw();
  void setNextFrameCallback(KrVoidCallback callback, void* userData);

 private:
  void release();

  // The engine may read the entry arguments until its entry point has run, so they live as long as it does.
  std::vector<std::string> m_arguments;
  std::vector<const char*> m_argumentPointers;
  KrEngineRef m_engine = nullptr;
  KrViewControllerRef m_controller = nullptr;
};
