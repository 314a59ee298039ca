/*
 * Gives plug-ins the entry points of the media module by symbol name. The first call to resolve
 * finds the folder of the binary that holds this code, loads the module from there and keeps the
 * library object; later calls only look up symbols in it.
 */
#include "media_library.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcMedia, "korvane.plugins.media")

namespace media {

namespace {

constexpr auto kFileName = "libkorvane_media.so";

// The folder of the plug-in calling in: the media library is installed beside the plug-ins.
QString ownFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ownFolder), &info) == 0 || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

}  // namespace

QFunctionPointer resolve(const char* symbol, QString* error) {
  // This runs once and the object is never deleted, so returned function pointers stay usable. A
  // failed load is not tried again: later calls get nullptr.
  static QLibrary* library = [] {
    auto* lib = new QLibrary(QDir(ownFolder()).filePath(QString::fromLatin1(kFileName)));
    if (!lib->load()) {
      qCWarning(lcMedia) << "the media library could not be loaded:" << lib->errorString();
    } else {
      qCInfo(lcMedia) << "media library loaded:" << lib->fileName();
    }
    return lib;
  }();
  const QFunctionPointer function = library->isLoaded() ? library->resolve(symbol) : nullptr;
  // The error is written on failure only, so one string can serve several lookups in a row.
  if (!function && error) *error = library->errorString();
  return function;
}

}  // namespace media
