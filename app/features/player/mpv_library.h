#pragma once

#include <QString>
#include <QStringList>

class QLibrary;

namespace korvane {

// The playback library (libmpv), loaded at run time when a device player first needs it. A missing
// library disables device playback with a clear message; it never stops the app.
class MpvLibrary final {
 public:
  static MpvLibrary& instance();

  // Prepares the search (the names to try); loads nothing.
  void initialise();
  // Loads the first candidate that loads; true when the library is usable.
  bool load();
  [[nodiscard]] bool isLoaded() const { return m_library != nullptr; }
  [[nodiscard]] const QString& errorText() const { return m_error; }
  [[nodiscard]] QFunctionPointer resolve(const char* symbol) const;
  // LIBMPV_LIBRARY_PATH first, then the platform's names.
  [[nodiscard]] static QStringList candidates();

 private:
  MpvLibrary() = default;
  QLibrary* m_library = nullptr;
  QString m_error;
  bool m_initialised = false;
};

}  // namespace korvane
