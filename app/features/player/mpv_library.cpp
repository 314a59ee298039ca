/*
 * Tries libmpv names in order through one shared instance and keeps the first QLibrary that loads.
 * load() runs initialise() itself, so callers may start with either. Until a load succeeds,
 * resolve() gives null, and each further load() call tries the whole list again.
 */
#include "features/player/mpv_library.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QSysInfo>

Q_LOGGING_CATEGORY(lcMpv, "korvane.player.mpv")

namespace korvane {

MpvLibrary& MpvLibrary::instance() {
  static MpvLibrary library;
  return library;
}

QStringList MpvLibrary::candidates() {
  QStringList names;
  const QString fromEnv = qEnvironmentVariable("LIBMPV_LIBRARY_PATH");
  if (!fromEnv.isEmpty()) names << fromEnv;
  if (QSysInfo::kernelType() == QLatin1String("winnt")) {
    names << "libmpv-2.dll" << "mpv-2.dll" << "mpv-1.dll";
  } else {
    names << "libmpv.so.2" << "libmpv.so.1";
  }
  return names;
}

void MpvLibrary::initialise() {
  if (m_initialised) return;
  m_initialised = true;
  qCInfo(lcMpv) << "playback library candidates:" << candidates();
}

bool MpvLibrary::load() {
  if (m_library) return true;
  initialise();
  QStringList failures;
  for (const QString& name : candidates()) {
    auto* library = new QLibrary(name);
    if (library->load()) {
      m_library = library;
      m_error.clear();
      qCInfo(lcMpv) << "playback library loaded:" << name;
      return true;
    }
    // The error text is read before the failed QLibrary is deleted; the reasons go to the log,
    // while m_error holds only the general message.
    failures << library->errorString();
    delete library;
  }
  m_error = QStringLiteral("The playback library (libmpv) could not be loaded; device playback is off.");
  qCWarning(lcMpv) << m_error << failures;
  return false;
}

QFunctionPointer MpvLibrary::resolve(const char* symbol) const {
  return m_library ? m_library->resolve(symbol) : nullptr;
}

}  // namespace korvane
