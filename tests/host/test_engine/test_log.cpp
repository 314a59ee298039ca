/*
 * Writes the test log and gathers facts for its lines. TestLog opens its file on first use, keeps
 * it open and flushes after each line, so that lines survive a crash; with no file it does
 * nothing. The host window is looked up afresh on every call, so the answers follow it as it comes
 * and goes.
 */
#include "test_log.h"

#include <cstdarg>
#include <cstdio>

namespace {

FILE* LogFile() {
  static FILE* file = [] {
    const std::string path = Env("KR_HOST_TEST_LOG");
    return path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  }();
  return file;
}

BOOL CALLBACK FindCaptioned(HWND window, LPARAM found) {
  // WS_CAPTION is made of two style bits, so both must be set; a window with only a thin border
  // does not match.
  if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION && GetParent(window) == nullptr) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void TestLog(const char* format, ...) {
  FILE* file = LogFile();
  if (file == nullptr) {
    return;
  }
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(file, format, arguments);
  va_end(arguments);
  std::fputc('\n', file);
  std::fflush(file);
}

std::string Hex(const std::string& bytes) {
  if (bytes.empty()) {
    return "-";
  }
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    // High half first: the byte 0x4B becomes "4b".
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string Utf8(const wchar_t* wide) {
  if (wide == nullptr) {
    return "(null)";
  }
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) {
    return "";
  }
  // The size counts the terminating null, which the string leaves out.
  std::string text(static_cast<size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  return text;
}

std::string Env(const char* name) {
  char buffer[1024];
  const DWORD length = GetEnvironmentVariableA(name, buffer, sizeof(buffer));
  // A value that does not fit the buffer is treated as unset.
  return length > 0 && length < sizeof(buffer) ? std::string(buffer, length) : std::string();
}

HWND HostWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindCaptioned, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string Visibility() {
  HWND window = HostWindow();
  if (window == nullptr) {
    return "visible=none";
  }
  return IsWindowVisible(window) ? "visible=1" : "visible=0";
}
