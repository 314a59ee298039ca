#pragma once

#include <QFileDevice>
#include <QString>

namespace korvane {

// Replaces the file at path by bytes, or leaves it exactly as it was. Every step is checked here: the
// writes go straight to the system (nothing is left in a buffer for the commit to flush unchecked), the new
// file is synced and must hold all of bytes before it is renamed over the old one. ownerOnly restricts the
// new file to its owner before anything is written into it. On failure the reason goes to *error.
bool writeWholeFile(const QString& path, const char* bytes, qint64 size, QString* error,
                    bool ownerOnly = false);

}  // namespace korvane
