// Helper for the Windows host tests, run under Wine:
//   test_launcher surrogate <program>   starts the program with the arguments  a <unpaired surrogate> b
//                                       and returns its exit code
//   test_launcher minimized|hidden <program>
//                                       starts the program with that show command in its start-up info
//   test_launcher resources <program>   prints the program's icon group, manifest and version block
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// With length -1 the converted size includes the terminating null, which the loop strips again. A
// failed conversion has size 0 and gives an empty string.
std::string Utf8(const wchar_t* wide, int length = -1) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), size, nullptr, nullptr);
  while (!text.empty() && text.back() == '\0') {
    text.pop_back();
  }
  return text;
}

// Starts the program and returns its exit code; a show command other than -1 goes into the start-up info.
int Start(const std::wstring& program, std::wstring commandLine, int showCommand) {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  if (showCommand >= 0) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
  }
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("create_process_failed error=%lu\n", GetLastError());
    return 99;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 99;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  std::printf("exit_code=%lu\n", code);
  return static_cast<int>(code);
}

#pragma pack(push, 2)
struct IconDirectoryEntry {
  BYTE width;
  BYTE height;
  BYTE colours;
  BYTE reserved;
  WORD planes;
  WORD bitCount;
  DWORD bytes;
  WORD id;
};
struct IconDirectory {
  WORD reserved;
  WORD type;
  WORD count;
  IconDirectoryEntry entries[1];
};
#pragma pack(pop)

void PrintIcons(HMODULE module) {
  HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(101), RT_GROUP_ICON);
  if (group == nullptr) {
    std::printf("icon_group missing\n");
    return;
  }
  const auto* directory = static_cast<const IconDirectory*>(LockResource(LoadResource(module, group)));
  std::printf("icon_group count=%u\n", directory->count);
  for (WORD i = 0; i < directory->count; ++i) {
    const IconDirectoryEntry& entry = directory->entries[i];
    // A width or height byte of 0 means 256.
    HRSRC image = FindResourceW(module, MAKEINTRESOURCEW(entry.id), RT_ICON);
    const auto* header = image != nullptr
                             ? static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(module, image)))
                             : nullptr;
    std::printf("icon width=%u height=%u bits=%u image_width=%ld image_height=%ld image_bits=%u\n",
                entry.width == 0 ? 256u : entry.width, entry.height == 0 ? 256u : entry.height,
                entry.bitCount, header != nullptr ? header->biWidth : -1L,
                header != nullptr ? header->biHeight / 2 : -1L, header != nullptr ? header->biBitCount : 0u);
  }
}

void PrintManifest(HMODULE module) {
  HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  if (manifest == nullptr) {
    std::printf("manifest missing\n");
    return;
  }
  const auto* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
  std::printf("manifest_begin\n%.*s\nmanifest_end\n", static_cast<int>(SizeofResource(module, manifest)),
              text);
}

void PrintVersion(const std::wstring& program) {
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &unused);
  std::vector<BYTE> block(size);
  if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, block.data())) {
    std::printf("version missing\n");
    return;
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
    std::printf("version file=%u.%u.%u.%u product=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                LOWORD(fixed->dwFileVersionLS), HIWORD(fixed->dwProductVersionMS),
                LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                LOWORD(fixed->dwProductVersionLS));
  }
  WORD* translation = nullptr;
  if (VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                     &length) &&
      length >= 4) {
    std::printf("translation language=%04x codepage=%u\n", translation[0], translation[1]);
    wchar_t prefix[64];
    swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
    for (const wchar_t* name : {L"FileVersion", L"ProductVersion", L"OriginalFilename", L"ProductName",
                                L"FileDescription", L"CompanyName", L"InternalName", L"LegalCopyright"}) {
      wchar_t* value = nullptr;
      UINT valueLength = 0;
      const std::wstring path = std::wstring(prefix) + name;
      if (VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &valueLength) &&
          value) {
        std::printf("string %s=%s\n", Utf8(name).c_str(), Utf8(value).c_str());
      }
    }
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: test_launcher surrogate|minimized|hidden|resources <program>\n");
    return 2;
  }
  const std::wstring mode = argv[1];
  const std::wstring program = argv[2];
  if (mode == L"surrogate") {
    std::wstring commandLine = L"\"" + program + L"\" a ";
    commandLine += static_cast<wchar_t>(0xD800);
    commandLine += L" b";
    return Start(program, commandLine, -1);
  }
  if (mode == L"minimized" || mode == L"hidden") {
    return Start(program, L"\"" + program + L"\"", mode == L"hidden" ? SW_HIDE : SW_SHOWMINNOACTIVE);
  }
  HMODULE module =
      LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) {
    std::printf("load_failed error=%lu\n", GetLastError());
    return 1;
  }
  PrintIcons(module);
  PrintManifest(module);
  PrintVersion(program);
  FreeLibrary(module);
  return 0;
}
