/*
 * Writes a file through QSaveFile, which collects the bytes in a temporary file and renames it
 * over the target on commit. A failure at any step returns false before the old file is replaced
 * and puts the reason in *error, so error must not be null.
 */
#include "data/storage/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace korvane {

bool writeWholeFile(const QString& path, const char* bytes, qint64 size, QString* error, bool ownerOnly) {
  const auto fail = [error](QSaveFile& file, const QString& reason) {
    *error = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
    file.cancelWriting();
    return false;
  };
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    *error = file.errorString().isEmpty() ? QStringLiteral("cannot create the file") : file.errorString();
    return false;
  }
  if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    return fail(file, QStringLiteral("cannot restrict the file to its owner"));
  }
  qint64 done = 0;
  // A write may take fewer bytes than asked: with 10 bytes and a first write of 6, the next starts
  // at offset 6 with 4 left. A result of 0 counts as a failure too, or the loop might never end.
  while (done < size) {
    const qint64 n = file.write(bytes + done, size - done);
    if (n <= 0) return fail(file, file.errorString());
    done += n;
  }
  if (!file.flush()) return fail(file, file.errorString());
#ifdef Q_OS_UNIX
  // QSaveFile syncs too but ignores the outcome; a file system that allocates late reports a full disk here.
  if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
    return fail(file, QString::fromLocal8Bit(std::strerror(errno)));
  }
#endif
  const qint64 written = file.size();
  if (written != size) {
    return fail(file, QStringLiteral("the new file holds %1 of %2 bytes").arg(written).arg(size));
  }
  if (!file.commit()) {
    *error = file.errorString().isEmpty() ? QStringLiteral("cannot replace the file") : file.errorString();
    return false;
  }
  return true;
}

}  // namespace korvane
