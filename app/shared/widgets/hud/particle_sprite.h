#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

namespace korvane {

// A particle drawn once into an image, then only placed on every frame: moved, turned and faded by the
// painter. Filling antialiased outlines and gradients anew on every frame costs far more than placing a
// small ready image, and the image looks the same: it is drawn from the very same outline.
struct ParticleSprite {
  QImage image;    // at the device pixel ratio it was made for
  QPointF offset;  // its top left corner relative to the particle's anchor point

  [[nodiscard]] bool isValid() const { return !image.isNull(); }
  // True when it was made for this device pixel ratio.
  [[nodiscard]] bool suits(qreal ratio) const { return isValid() && image.devicePixelRatio() == ratio; }

  // Draws draw's output, in coordinates whose origin is the anchor, into an image covering box (also in
  // anchor coordinates) at the given pixel ratio.
  [[nodiscard]] static ParticleSprite render(const QRectF& box, qreal ratio,
                                             const std::function<void(QPainter&)>& draw);
  // Places the sprite with its anchor at anchor, turned by rotation (radians) about it, at opacity.
  void draw(QPainter& painter, const QPointF& anchor, double rotation = 0, double opacity = 1) const;
};

}  // namespace korvane
