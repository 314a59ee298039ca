/*
 * Turns mouse drags into steps between successive positions, which ShellLayout adds to the bar's
 * offset.
 */
#include "shell/bottom_bar_slot.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace korvane {

BottomBarSlot::BottomBarSlot(QWidget* bar, QWidget* parent) : QWidget(parent), m_bar(bar) {
  setObjectName("bottomBarSlot");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
}

void BottomBarSlot::mousePressEvent(QMouseEvent* event) {
  // Global coordinates, since the slot itself moves during the drag and local positions would
  // shift with it.
  m_last = event->globalPosition();
  event->accept();
}

void BottomBarSlot::mouseMoveEvent(QMouseEvent* event) {
  const QPointF now = event->globalPosition();
  const QPointF delta = now - m_last;
  m_last = now;
  if (!delta.isNull()) emit panned(delta);
}

}  // namespace korvane
