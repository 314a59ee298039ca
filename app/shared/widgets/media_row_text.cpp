/*
 * Turns a row's length and path into display text; both functions depend on their arguments alone.
 */
#include "shared/widgets/media_row_text.h"

namespace korvane {

QString printDuration(qint64 seconds) {
  if (seconds < 0) seconds = 0;
  // Pads to two digits but never cuts, so 3725 gives 01:02:05.
  const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  const qint64 hours = seconds / 3600;
  const QString minutesAndSeconds = two((seconds / 60) % 60) + u':' + two(seconds % 60);
  return hours == 0 ? minutesAndSeconds : two(hours) + u':' + minutesAndSeconds;
}

QString getFileName(const QString& path, bool whole) {
  if (whole) return path;
  // Without a separator lastIndexOf gives -1, so mid(0) keeps everything.
  const QString afterBackslash = path.mid(path.lastIndexOf(u'\\') + 1);
  return afterBackslash.mid(afterBackslash.lastIndexOf(u'/') + 1);
}

}  // namespace korvane
