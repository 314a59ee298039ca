#pragma once

#include <QMap>
#include <QString>

namespace korvane {

// The file-type pictures of the file lists: lower-case extension without the dot -> asset path.
[[nodiscard]] const QMap<QString, QString>& myImages();

}  // namespace korvane
