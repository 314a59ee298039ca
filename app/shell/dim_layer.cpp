/*
 * Covers its area with a tint of black and runs the given action, if there is one, on each mouse
 * press.
 */
#include "shell/dim_layer.h"

#include "shared/theme/theme.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvane {

DimLayer::DimLayer(qreal opacity, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_opacity(opacity), m_onTap(std::move(onTap)) {
  setObjectName("dimLayer");
}

void DimLayer::setOpacity(qreal opacity) {
  m_opacity = opacity;
  update();
}

void DimLayer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), theme::tint(theme::colour(theme::kBlack), m_opacity));
}

void DimLayer::mousePressEvent(QMouseEvent* event) {
  // Accepted even without an action, so the press does not travel on to the parent widget.
  event->accept();
  if (m_onTap) m_onTap();
}

}  // namespace korvane
