#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QImage;

namespace korvane {

// A picture of the app's assets by its stem ("korvane", "nosingerphoto"): the PNG the build rendered into
// the asset folder, else the SVG built into the app. Kept once loaded.
[[nodiscard]] const QImage& assetPicture(const QString& stem);

// image scaled to cover size and cropped to it from the centre, kept in the pixmap cache so that a row
// drawn again does not scale again.
[[nodiscard]] QPixmap coverPixmap(const QImage& image, const QSize& size);

}  // namespace korvane
