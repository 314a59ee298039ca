#include "core/constants/image_constants.h"

namespace korvane {

const QMap<QString, QString>& myImages() {
  static const QMap<QString, QString> images = [] {
    QMap<QString, QString> map;
    for (const char* ext : {"avi", "m4v", "mkv", "mp3", "mp4", "mpeg", "mpg", "vob", "wav", "webm", "m4a",
                            "flac", "3gp", "ogg", "dat", "wmv", "divx"}) {
      map.insert(QString::fromLatin1(ext), QStringLiteral("assets/images/%1.png").arg(QLatin1String(ext)));
    }
    return map;
  }();
  return images;
}

}  // namespace korvane
