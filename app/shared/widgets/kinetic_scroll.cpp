#include "shared/widgets/kinetic_scroll.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QScrollerProperties>

namespace korvane {

namespace {

constexpr const char* kGuarded = "kineticGuarded";

// Refuses a scroll that would start on a widget with presses of its own.
class PressOwnerGuard final : public QObject {
 public:
  explicit PressOwnerGuard(QWidget* viewport) : QObject(viewport), m_viewport(viewport) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_viewport || event->type() != QEvent::ScrollPrepare) return false;
    const QPoint at = static_cast<QScrollPrepareEvent*>(event)->startPos().toPoint();
    for (QWidget* w = m_viewport->childAt(at); w && w != m_viewport; w = w->parentWidget()) {
      if (w->property(KineticScroll::kOwnPress).toBool() || qobject_cast<QAbstractSlider*>(w)) {
        event->ignore();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* m_viewport;
};

}  // namespace

void KineticScroll::enable(QAbstractScrollArea* area, Overshoot overshoot) {
  if (!area) return;
  QWidget* viewport = area->viewport();
  if (viewport->property(kGuarded).toBool()) return;
  viewport->setProperty(kGuarded, true);
  if (auto* view = qobject_cast<QAbstractItemView*>(area)) {
    // The scroller moves by pixels; an item view scrolling by items would jump a row at a time.
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  }
  // One gesture per target: the left button's, which touch screens send as well.
  QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
  QScroller* scroller = QScroller::scroller(viewport);
  QScrollerProperties props = scroller->scrollerProperties();
  // A press reaches the widget once it has not become a drag for this long, or at once with its release.
  props.setScrollMetric(QScrollerProperties::MousePressEventDelay, kPressDelayMs / 1000.0);
  const QVariant policy = QVariant::fromValue(overshoot == Overshoot::Off
                                                  ? QScrollerProperties::OvershootAlwaysOff
                                                  : QScrollerProperties::OvershootWhenScrollable);
  props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, policy);
  props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, policy);
  scroller->setScrollerProperties(props);
  viewport->installEventFilter(new PressOwnerGuard(viewport));
}

bool KineticScroll::isEnabled(const QAbstractScrollArea* area) {
  return area && area->viewport()->property(kGuarded).toBool();
}

int KineticScroll::pressDelayMs(const QWidget* viewport) {
  return viewport && viewport->property(kGuarded).toBool() ? kPressDelayMs : 0;
}

void KineticScroll::release(QWidget* viewport) {
  if (viewport && QScroller::hasScroller(viewport)) QScroller::scroller(viewport)->stop();
}

}  // namespace korvane
