/*
 * Reads text files under /proc/<pid> and turns them into seconds, megabytes and yes/no flags. Each
 * call opens its file afresh and keeps nothing about the process, so the functions can be called
 * in any order. An unreadable file gives a fallback value, not an error: -1, zeros, an empty list
 * or all false.
 */
#include "process_probe.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <unistd.h>

#include <algorithm>

namespace probe {

double cpuSeconds(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray text = file.readAll();
  // The command name in parentheses may hold blanks: the fields count from its closing parenthesis.
  const qsizetype close = text.lastIndexOf(')');
  if (close < 0) return -1;
  // Skipping the parenthesis and the blank puts field 3 at index 0, so field n is at index n - 3:
  // utime at 11, stime at 12.
  const QList<QByteArray> fields = text.mid(close + 2).split(' ');
  // After the name: state is field 3 of the whole line, utime 14 and stime 15.
  if (fields.size() < 13) return -1;
  const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
  // The kernel counts in clock ticks; at 100 per second, 250 ticks are 2.5 s.
  return ticks / double(sysconf(_SC_CLK_TCK));
}

Memory memory(qint64 pid) {
  Memory result;
  QFile file(QStringLiteral("/proc/%1/status").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return result;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // The kernel gives kB, so "VmRSS: 204800 kB" becomes 200 MB.
    const auto kb = [&line] { return line.simplified().split(' ').value(1).toDouble() / 1024.0; };
    if (line.startsWith("VmRSS:")) result.rssMb = kb();
    if (line.startsWith("RssAnon:")) result.anonMb = kb();
  }
  return result;
}

QList<QPair<QString, double>> largestMappings(qint64 pid, int count) {
  QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QHash<QString, double> kbByFile;
  QString current;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QList<QByteArray> parts = line.simplified().split(' ');
    // A mapping's header starts with an address range and has a sixth part only if it is named;
    // the counter lines below it end in kB.
    if (parts.size() >= 5 && parts.first().contains('-') && !line.endsWith("kB")) {
      current = parts.size() >= 6 ? QString::fromUtf8(parts.at(5)) : QStringLiteral("[anon]");
    } else if (line.startsWith("Rss:") && parts.size() >= 2) {
      // A file is usually mapped in several pieces, which are summed under its name.
      kbByFile[current] += parts.at(1).toDouble();
    }
  }
  QList<QPair<QString, double>> sorted;
  for (auto it = kbByFile.cbegin(); it != kbByFile.cend(); ++it)
    sorted.append({it.key(), it.value() / 1024.0});
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  return sorted.mid(0, count);
}

// The order is shared with mappedLibraries and the printed labels. The leading slash in
// "/libGL.so" ties the match to the start of a file name.
const QList<Library>& watchedLibraries() {
  static const QList<Library> libraries = {
      {"libGL", {"/libGL.so", "/libGLX", "/libEGL.so"}},
      {"swrast", {"swrast_dri", "kms_swrast"}},
      {"LLVM", {"libLLVM"}},
      {"WebEngine", {"libQt6WebEngine"}},
      {"Multimedia", {"libQt6Multimedia"}},
      {"mpv", {"libmpv"}},
  };
  return libraries;
}

QList<bool> mappedLibraries(qint64 pid) {
  QList<bool> mapped(watchedLibraries().size(), false);
  QFile file(QStringLiteral("/proc/%1/maps").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return mapped;
  // A set, because one library fills several lines.
  QSet<QByteArray> paths;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash >= 0) paths.insert(line.mid(slash));
  }
  for (qsizetype i = 0; i < mapped.size(); ++i) {
    for (const QByteArray& path : std::as_const(paths)) {
      for (const char* part : watchedLibraries().at(i).fileParts) {
        if (path.contains(part)) mapped[i] = true;
      }
    }
  }
  return mapped;
}

}  // namespace probe
