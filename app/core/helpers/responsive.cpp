/*
 * Picks a width class from the widget's own width, on construction and on each resize, and shows
 * the child of that class. The other built children stay alive but hidden. All of them get the new
 * geometry, so a switch finds them at the right size.
 */
#include "core/helpers/responsive.h"

#include <QResizeEvent>

namespace korvane {

Responsive::Responsive(Builder mobile, Builder tablet, Builder desktop, QWidget* parent)
    : QWidget(parent), m_builders{std::move(mobile), std::move(tablet), std::move(desktop)} {
  apply();
}

WidthClass Responsive::classFor(double width) {
  // Tested from the widest down: 1100 is Desktop, 1099 Tablet, 649 Mobile.
  if (width >= 1100) return WidthClass::Desktop;
  if (width >= 650) return WidthClass::Tablet;
  return WidthClass::Mobile;
}

WidthClass Responsive::classOf(const QWidget* widget) {
  const QWidget* window = widget ? widget->window() : nullptr;
  return classFor(window ? window->width() : 0);
}

QWidget* Responsive::currentChild() const { return m_children[int(m_current)]; }

void Responsive::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  apply();
}

void Responsive::apply() {
  const WidthClass next = classFor(width());
  // m_built makes the first pass count as a change even for Mobile, the initial value.
  const bool changed = !m_built || next != m_current;
  m_current = next;
  m_built = true;
  const int i = int(next);
  if (!m_children[i] && m_builders[i]) m_children[i] = m_builders[i](this);
  for (int k = 0; k < 3; ++k) {
    if (!m_children[k]) continue;
    m_children[k]->setGeometry(rect());
    m_children[k]->setVisible(k == i);
  }
  if (changed) emit classChanged(next);
}

}  // namespace korvane
