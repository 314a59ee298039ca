/*
 * Repaints a widget from a kept image. The image always covers the whole widget, even when only a
 * small region is asked for, so later repaints of other parts find it ready.
 */
#include "shared/widgets/hud/paint_copy.h"

#include "shared/widgets/hud/image_bands.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace korvane {

void PaintCopy::paint(QWidget* widget, const QRegion& region, const QByteArray& key,
                      const std::function<void(QPainter&)>& draw) {
  const qreal ratio = widget->devicePixelRatioF();
  const QByteArray full = key + keyOf(widget->size(), ratio);
  if (m_image.isNull() || full != m_key) {
    m_key = full;
    m_image = QImage(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    // A painter on an image does not start with the widget's font and text colour, so both are set
    // before draw runs.
    painter.setFont(widget->font());
    painter.setPen(widget->palette().color(widget->foregroundRole()));
    draw(painter);
  }
  QPainter painter(widget);
  drawImageInBands(painter, QPointF(0, 0), m_image, region);
}

}  // namespace korvane
