/*
 * Paints a rounded, translucent white box over a blurred backdrop and lays one optional child out
 * inside it. The constructor folds margin and padding into a single layout inset, while boxRect
 * takes off the margin alone, so the child keeps the padding as its distance from the painted
 * edge. Painting runs bottom up: blur, fill, sheen, border.
 */
#include "shared/widgets/glass_card.h"

#include "shared/widgets/backdrop_blur.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace korvane {

GlassCard::GlassCard(QWidget* child, std::optional<int> outerMargin, int innerPadding, qreal cornerRadius,
                     qreal fillOpacity, qreal borderOpacity, qreal borderWidth, QWidget* parent)
    : QWidget(parent),
      m_child(child),
      m_outerMargin(outerMargin.value_or(0)),
      m_radius(cornerRadius),
      m_fillOpacity(fillOpacity),
      m_borderOpacity(borderOpacity),
      m_borderWidth(borderWidth),
      m_backdrop(new BackdropBlur(this, kBlurSigma)) {
  auto* layout = new QVBoxLayout(this);
  // For panel() this is 16 + 20 = 36 from the widget's edge; for editor(), which has no margin, 0
  // + 25 = 25.
  const int inset = m_outerMargin + innerPadding;
  layout->setContentsMargins(inset, inset, inset, inset);
  if (m_child) layout->addWidget(m_child);
}

GlassCard* GlassCard::panel(QWidget* child, QWidget* parent) {
  return new GlassCard(child, 16, 20, 24, 0.05, 0.1, 1.5, parent);
}

GlassCard* GlassCard::editor(QWidget* child, QWidget* parent) {
  return new GlassCard(child, std::nullopt, 25, 28, 0.03, 0.08, 1.0, parent);
}

QRect GlassCard::boxRect() const {
  return rect().adjusted(m_outerMargin, m_outerMargin, -m_outerMargin, -m_outerMargin);
}

void GlassCard::paintEvent(QPaintEvent*) {
  const QRect box = boxRect();
  if (box.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(box), m_radius, m_radius);

  // The clip applies to the blur alone; restore() lifts it before the fills and the border.
  painter.save();
  painter.setClipPath(shape);
  m_backdrop->paint(painter, box);
  painter.restore();

  painter.fillPath(shape, QColor::fromRgbF(1, 1, 1, m_fillOpacity));
  // A soft sheen along the top edge gives the glass its depth.
  QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + std::min(box.height(), 120)));
  sheen.setColorAt(0, QColor::fromRgbF(1, 1, 1, m_fillOpacity * 0.8));
  sheen.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
  painter.fillPath(shape, sheen);

  if (m_borderWidth > 0) {
    // A pen straddles its path, so the path moves in by half the width: a 1.5 border on radius 24
    // runs 0.75 inside with radius 23.25, and its outer side meets the box edge.
    const qreal half = m_borderWidth / 2;
    QPainterPath edge;
    edge.addRoundedRect(QRectF(box).adjusted(half, half, -half, -half), m_radius - half, m_radius - half);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, m_borderOpacity), m_borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge);
  }
}

}  // namespace korvane
