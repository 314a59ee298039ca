#pragma once

#include <QString>

namespace korvane {

// The length text of a row: hours, minutes and seconds with at least two digits each, joined by ":";
// the hours left out while they are 0 (59 -> 00:59, 3600 -> 01:00:00, 360000 -> 100:00:00).
[[nodiscard]] QString printDuration(qint64 seconds);

// The path text of a row: the whole path while whole is on; else the part after the last "\" and, of
// that, the part after the last "/".
[[nodiscard]] QString getFileName(const QString& path, bool whole);

}  // namespace korvane
