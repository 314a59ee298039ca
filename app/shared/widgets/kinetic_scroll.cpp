#include "shared/widgets/kinetic_scroll.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QScrollerProperties>

namespace korvane {

namespace {

constexpr const char* kGuarded = "kineticGuarded";

// Remembers the widget the last left press went to, so that a press that becomes a scroll can be ended
// there.
class PressTracker final : public QObject {
 public:
  static PressTracker& instance() {
    static auto* tracker = [] {
      auto* t = new PressTracker(qApp);
      qApp->installEventFilter(t);
      return t;
    }();
    return *tracker;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // An event travels up from the widget under the pointer; its first receiver is the one to remember.
    if (event->type() == QEvent::MouseButtonPress && event != m_lastPress && watched->isWidgetType()) {
      m_lastPress = event;
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) m_pressed = static_cast<QWidget*>(watched);
    }
    return false;
  }

  // Sends the pressed widget inside viewport a release far outside it.
  void cancelPressIn(QWidget* viewport) {
    QWidget* target = m_pressed;
    m_pressed = nullptr;
    if (!target || (target != viewport && !viewport->isAncestorOf(target))) return;
    const QPointF far(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
    QMouseEvent release(QEvent::MouseButtonRelease, far, far, far, Qt::LeftButton, Qt::NoButton,
                        QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(target, &release);
  }

 private:
  using QObject::QObject;
  QPointer<QWidget> m_pressed;
  const QEvent* m_lastPress = nullptr;
};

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
  PressTracker::instance();
  // One gesture per target: the left button's, which touch screens send as well.
  QScroller::grabGesture(viewport, QScroller::LeftMouseButtonGesture);
  QScroller* scroller = QScroller::scroller(viewport);
  QScrollerProperties props = scroller->scrollerProperties();
  // Presses are not held back: the scroll ends them itself once it starts.
  props.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
  const QVariant policy = QVariant::fromValue(overshoot == Overshoot::Off
                                                  ? QScrollerProperties::OvershootAlwaysOff
                                                  : QScrollerProperties::OvershootWhenScrollable);
  props.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, policy);
  props.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, policy);
  scroller->setScrollerProperties(props);
  QObject::connect(scroller, &QScroller::stateChanged, viewport, [viewport](QScroller::State state) {
    if (state == QScroller::Dragging) PressTracker::instance().cancelPressIn(viewport);
  });
  viewport->installEventFilter(new PressOwnerGuard(viewport));
}

bool KineticScroll::isEnabled(const QAbstractScrollArea* area) {
  return area && area->viewport()->property(kGuarded).toBool();
}

void KineticScroll::release(QWidget* viewport) {
  if (viewport && QScroller::hasScroller(viewport)) QScroller::scroller(viewport)->stop();
}

}  // namespace korvane
