#pragma once

// A finger (or a mouse) dragging across a widget: a press, moves with the left button held, a release,
// all on the widget itself as the window system would deliver them.
#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScroller>
#include <QTest>
#include <QWidget>

namespace korvane::testing {

inline void moveHeld(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(w, &move);
}

// Moves from `from` to `to` in steps, the button held (a press must have come first).
inline void moveHeldThrough(QWidget* w, QPoint from, QPoint to, int steps = 12) {
  for (int step = 1; step <= steps; ++step) {
    moveHeld(w, from + (to - from) * step / steps);
    QTest::qWait(5);  // the scroller measures the speed of the finger between moves
  }
}

// Press, moves and release: a quick swipe from `from` to `to`.
inline void swipe(QWidget* w, QPoint from, QPoint to) {
  QTest::mousePress(w, Qt::LeftButton, {}, from);
  moveHeldThrough(w, from, to);
  QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// True once the drag scroller on w (if any) has come to rest.
inline bool scrollerAtRest(QWidget* w) {
  return !QScroller::hasScroller(w) || QScroller::scroller(w)->state() == QScroller::Inactive;
}

// Scrolls every scroll area around w so that w is in view, as a user does before tapping it (a press in a
// drag-scrolled area reaches the widget at the pointer's place on the screen).
inline void bringIntoView(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w, 0, 0);
}

// Whether the middle of w lies inside its window (a page sliding in has arrived).
inline bool isOnWindow(const QWidget* w) {
  return w->window()->rect().contains(w->window()->mapFromGlobal(w->mapToGlobal(w->rect().center())));
}

}  // namespace korvane::testing
