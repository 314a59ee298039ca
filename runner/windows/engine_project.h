#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the engine is started with: where the assets, the ICU data and the application code lie (relative
// to the program's folder), the entry point and its arguments.
class EngineProject final {
 public:
  // Paths inside the given folder beside the program, e.g. L"data".
  explicit EngineProject(const std::wstring& dataFolder);

  [[nodiscard]] const std::wstring& assetsPath() const { return m_assetsPath; }
  [[nodiscard]] const std::wstring& icuDataPath() const { return m_icuDataPath; }
  [[nodiscard]] const std::wstring& appLibraryPath() const { return m_appLibraryPath; }
  // Empty selects the application code's default entry point.
  [[nodiscard]] const std::string& entryPoint() const { return m_entryPoint; }
  [[nodiscard]] const std::vector<std::string>& entryArguments() const { return m_entryArguments; }
  [[nodiscard]] const std::array<uint64_t, 4>& options() const { return m_options; }

  void setEntryArguments(std::vector<std::string> arguments) { m_entryArguments = std::move(arguments); }

 private:
  std::wstring m_assetsPath;
  std::wstring m_icuDataPath;
  std::wstring m_appLibraryPath;
  std::string m_entryPoint;
  std::vector<std::string> m_entryArguments;
  std::array<uint64_t, 4> m_options{};
};
