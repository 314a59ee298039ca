#include "shared/widgets/glass_card.h"

#include "shared/theme/theme.h"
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

GlassCard::GlassCard(QWidget* child, const theme::GlassCardLook& look, QWidget* parent)
    : GlassCard(child, look.outerMargin, look.innerPadding, look.radius, look.fillOpacity, look.borderOpacity,
                look.borderWidth, parent) {}

GlassCard* GlassCard::panel(QWidget* child, QWidget* parent) {
  return new GlassCard(child, theme::kPanelCard, parent);
}

GlassCard* GlassCard::editor(QWidget* child, QWidget* parent) {
  return new GlassCard(child, theme::kEditorCard, parent);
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

  painter.save();
  painter.setClipPath(shape);
  m_backdrop->paint(painter, box);
  painter.restore();

  painter.fillPath(shape, theme::whiteF(m_fillOpacity));
  // A soft sheen along the top edge gives the glass its depth.
  QLinearGradient sheen(box.topLeft(), QPointF(box.left(), box.top() + std::min(box.height(), 120)));
  sheen.setColorAt(0, theme::whiteF(m_fillOpacity * theme::kGlassSheen));
  sheen.setColorAt(1, theme::whiteF(0));
  painter.fillPath(shape, sheen);

  if (m_borderWidth > 0) {
    const qreal half = m_borderWidth / 2;
    QPainterPath edge;
    edge.addRoundedRect(QRectF(box).adjusted(half, half, -half, -half), m_radius - half, m_radius - half);
    painter.setPen(QPen(theme::whiteF(m_borderOpacity), m_borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(edge);
  }
}

}  // namespace korvane
