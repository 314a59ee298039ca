/*
 * Puts a child into a fixed-width column and paints the glass behind it. The paint order matters:
 * the blur first, the tint over it, the edge line last.
 */
#include "shared/widgets/overlay_sidebar.h"

#include "shared/theme/theme.h"
#include "shared/widgets/backdrop_blur.h"

#include <QPainter>
#include <QVBoxLayout>

namespace korvane {

OverlaySidebar::OverlaySidebar(QWidget* child, int width, QWidget* parent)
    : QWidget(parent), m_child(child), m_backdrop(new BackdropBlur(this, kBlurSigma)) {
  setFixedWidth(width);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (m_child) {
    // The child gets exactly the sidebar's width, whatever it asks for.
    m_child->setMinimumWidth(0);
    // Ignored makes the layout disregard the child's width hint; its vertical policy stays.
    m_child->setSizePolicy(QSizePolicy::Ignored, m_child->sizePolicy().verticalPolicy());
    // Adding it to the layout makes the child a child of the sidebar, which then deletes it.
    layout->addWidget(m_child);
  }
}

void OverlaySidebar::setSidebarWidth(int width) { setFixedWidth(width); }

void OverlaySidebar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  m_backdrop->paint(painter, rect());
  painter.fillRect(rect(), theme::colour(theme::kSidebarTint));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(theme::whiteF(theme::kSidebarEdgeOpacity), theme::kSidebarEdgeWidth));
  // The pen is centred on its path, so half the line's width falls on either side of x = 0.25.
  painter.drawLine(QPointF(0.25, 0), QPointF(0.25, height()));
}

}  // namespace korvane
