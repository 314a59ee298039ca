#pragma once

#include <QImage>
#include <QPointF>
#include <QRegion>

class QPainter;

namespace korvane {

// Qt's raster painter hands every fill of 96 lines or more to its worker threads and waits for them. For
// the small, scattered repaints of an animation that hand-over costs more than the drawing, so images are
// placed in bands of kBandLines device lines, which also stay below that limit when turned.
inline constexpr int kBandLines = 48;

// Draws image with its top left corner at topLeft, band by band; with a visible region, only what lies in
// it (region in the painter's coordinates; with a visible region topLeft must be a whole point and the
// painter untransformed).
void drawImageInBands(QPainter& painter, const QPointF& topLeft, const QImage& image,
                      const QRegion& visible = {});

}  // namespace korvane
