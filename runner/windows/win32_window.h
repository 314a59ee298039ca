#pragma once

#include <string>

#include <windows.h>

// The host's top-level window: registers the window class once, creates a hidden window scaled to the
// monitor's DPI, follows the user's light or dark title bar, keeps one child filling its client area, and
// can end the message loop when it is destroyed. Subclasses hook in through the virtual operations.
class Win32Window {
 public:
  struct Point {
    unsigned int x;
    unsigned int y;
  };
  struct Size {
    unsigned int width;
    unsigned int height;
  };

  Win32Window();
  virtual ~Win32Window();

  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Creates the native window, hidden; origin and size are logical units. True when the window exists and
  // OnCreated succeeded.
  bool OpenWindow(const std::wstring& title, const Point& origin, const Size& size);
  // Destroys the native window; unregisters the window class once no window object is left.
  void TearDown();
  // When set, the destruction of the native window posts the quit message.
  void SetQuitWhenClosed(bool quitWhenClosed);
  // Makes the child the content that fills the client area.
  void EmbedChild(HWND child);
  // Shows the window in its normal state; true when it was visible before.
  bool ShowNormal();
  [[nodiscard]] RECT ClientRect() const;
  [[nodiscard]] HWND WindowHandle() const { return m_window; }

 protected:
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // Runs right after the native window has been created; false fails OpenWindow.
  virtual bool OnCreated();
  // Runs before the native window goes away.
  virtual void OnDestroying();

 private:
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static void ApplyTitleBarTheme(HWND window);

  bool m_quitWhenClosed = false;
  HWND m_window = nullptr;
  HWND m_child = nullptr;
};
