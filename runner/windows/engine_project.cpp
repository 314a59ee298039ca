/*
 * Builds the engine's three paths by appending fixed names to the data folder with backslashes.
 */
#include "engine_project.h"

namespace {

constexpr wchar_t kAssetFolderName[] = L"korvane_assets";

}  // namespace

EngineProject::EngineProject(const std::wstring& dataFolder)
    : m_assetsPath(dataFolder + L"\\" + kAssetFolderName),
      m_icuDataPath(dataFolder + L"\\icudtl.dat"),
      m_appLibraryPath(dataFolder + L"\\app.so") {}
