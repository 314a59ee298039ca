#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the bench reads of a running process from /proc: CPU time of all its threads, resident memory and
// which heavy libraries are mapped.
namespace probe {

// utime + stime of the whole process in seconds; negative when the process is gone.
[[nodiscard]] double cpuSeconds(qint64 pid);

struct Memory {
  double rssMb = 0;
  double anonMb = 0;
};
[[nodiscard]] Memory memory(qint64 pid);

// The mapped files (and "[anon]" for anonymous memory) holding the most resident memory, largest first.
[[nodiscard]] QList<QPair<QString, double>> largestMappings(qint64 pid, int count);

// One library family the bench looks for in /proc/<pid>/maps.
struct Library {
  const char* label;
  QList<const char*> fileParts;  // a mapped file whose name contains one of these
};
[[nodiscard]] const QList<Library>& watchedLibraries();
// For each watched library, whether the process maps it.
[[nodiscard]] QList<bool> mappedLibraries(qint64 pid);

}  // namespace probe
