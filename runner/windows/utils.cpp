#include "utils.h"

#include <windows.h>

#include <shellapi.h>

#include <io.h>
#include <cstdio>
#include <cwchar>
#include <iostream>

#include <engine/embedder.h>

#include "unique_handle.h"

namespace {

void FreeLocal(wchar_t** memory) { LocalFree(memory); }

using ArgumentArray = UniqueHandle<wchar_t**, FreeLocal>;

}  // namespace

void AttachDebugConsole() {
  if (!AllocConsole()) {
    return;
  }
  FILE* unused = nullptr;
  const bool outputReopened = _wfreopen_s(&unused, L"CONOUT$", L"w", stdout) == 0;
  // If only stdout could be reopened, descriptor 2 is pointed at the same console, so error output
  // still shows.
  if (_wfreopen_s(&unused, L"CONOUT$", L"w", stderr) != 0 && outputReopened) {
    _dup2(_fileno(stdout), 2);
  }
  std::ios::sync_with_stdio();
  KrResyncOutputStreams();
}

std::vector<std::string> CommandLineArgumentsUtf8() {
  int count = 0;
  const ArgumentArray arguments(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!arguments) {
    return {};
  }
  std::vector<std::string> result;
  // The first element is the program's name, which the application code never sees.
  for (int i = 1; i < count; ++i) {
    result.push_back(WideToUtf8(arguments.get()[i]));
  }
  return result;
}

std::string WideToUtf8(const wchar_t* wide) {
  if (wide == nullptr) {
    return {};
  }
  const int sizeWithTerminator =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
  const int targetLength = sizeWithTerminator - 1;
  if (targetLength <= 0) {
    return {};
  }
  std::string utf8(static_cast<size_t>(targetLength), '\0');
  const int converted =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, static_cast<int>(std::wcslen(wide)),
                          utf8.data(), targetLength, nullptr, nullptr);
  if (converted == 0) {
    return {};
  }
  return utf8;
}
