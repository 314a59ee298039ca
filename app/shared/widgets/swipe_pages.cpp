/*
 * Moves one wide track of equally sized pages behind a window one page wide. An event filter on
 * the whole widget tree feeds mouse events to handleMouse, which drags the track directly and on
 * release picks a page through setCurrentIndex. Focus moves take that same route. Drags, slides
 * and resizes all place the track through setOffset, so m_offset holds its position even in the
 * middle of a slide, and a new drag or slide can start from there.
 */
#include "shared/widgets/swipe_pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QVariantAnimation>

#include <cmath>

namespace korvane {

namespace {
// A drag past this share of the width moves to the neighbour; a shorter one springs back.
constexpr double kTurnShare = 0.2;
}  // namespace

SwipePages::SwipePages(QWidget* parent)
    : QWidget(parent), m_track(new QWidget(this)), m_slide(new QVariantAnimation(this)) {
  setAttribute(Qt::WA_TranslucentBackground);
  m_track->setAttribute(Qt::WA_TranslucentBackground);
  m_slide->setDuration(kSlideMs);
  m_slide->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_slide, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& v) { setOffset(v.toDouble()); });
  watch(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    const int index = pageOf(now);
    // Ignored during a drag, where a slide would pull the track away from the pointer.
    if (index >= 0 && index != m_current && !m_dragging) setCurrentIndex(index);
  });
}

void SwipePages::setSlide(int durationMs, QEasingCurve::Type easing) {
  m_slide->setDuration(durationMs);
  m_slide->setEasingCurve(easing);
}

int SwipePages::slideMs() const { return m_slide->duration(); }

void SwipePages::watch(QObject* object) {
  if (!object->isWidgetType()) return;
  // Installing the same filter again does not make it run twice, so a widget may be watched
  // repeatedly, as happens when addPage and the child events reach the same one.
  object->installEventFilter(this);
  for (QObject* child : object->children()) watch(child);
}

void SwipePages::addPage(QWidget* page) {
  page->setParent(m_track);
  m_pages.append(page);
  watch(page);
  placePages();
  // Reparenting hides a widget, so the page has to be shown explicitly.
  page->show();
}

void SwipePages::clear() {
  // Stopped first so that no later animation step moves the emptied track. Going back to index 0
  // here emits no currentChanged.
  m_slide->stop();
  qDeleteAll(m_pages);
  m_pages.clear();
  m_current = 0;
  m_tracking = m_dragging = false;
  setOffset(0);
}

void SwipePages::setCurrentIndex(int index, bool animated) {
  if (m_pages.isEmpty()) return;
  index = std::clamp(index, 0, count() - 1);
  const bool changed = index != m_current;
  m_current = index;
  // Runs even when the index is unchanged, which is how a short drag springs back. The signal goes
  // out when the slide starts, not when it ends, and currentIndex() is already the new one.
  slideTo(index, animated);
  if (changed) emit currentChanged(index);
}

void SwipePages::slideTo(int index, bool animated) {
  const double target = double(index) * width();
  m_slide->stop();
  // Jumps when there is nothing to see: the widget is hidden or the track is less than half a
  // pixel from its target.
  if (!animated || !isVisible() || std::abs(target - m_offset) < 0.5) {
    setOffset(target);
    return;
  }
  // Starting from the present offset lets a slide that interrupts another go on without a jump.
  m_slide->setStartValue(m_offset);
  m_slide->setEndValue(target);
  m_slide->start();
}

void SwipePages::setOffset(double offset) {
  m_offset = offset;
  m_track->move(-int(std::lround(offset)), 0);
}

void SwipePages::placePages() {
  const QSize page = size();
  m_track->resize(page.width() * std::max(1, count()), page.height());
  for (int i = 0; i < count(); ++i) m_pages[i]->setGeometry(i * page.width(), 0, page.width(), page.height());
}

void SwipePages::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placePages();
  if (!m_dragging) {
    m_slide->stop();
    // Offsets are pixels, so a new width changes them: page 2 lies at 800 when pages are 400 wide
    // and at 1000 when they are 500. During a drag the offset is left to the next mouse move.
    setOffset(double(m_current) * width());
  }
}

int SwipePages::pageOf(const QWidget* widget) const {
  for (; widget; widget = widget->parentWidget()) {
    // The ancestor directly under the track is the page itself. Widgets outside the track, and a
    // null focus widget, end at -1.
    if (widget->parentWidget() == m_track) return int(m_pages.indexOf(const_cast<QWidget*>(widget)));
  }
  return -1;
}

bool SwipePages::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildPolished:
      // Covers widgets added to a page after addPage; without this a drag starting on them would
      // go unnoticed.
      watch(static_cast<QChildEvent*>(event)->child());
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      return handleMouse(watched, event);
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// A widget that moves by dragging (a card that is reordered) keeps its drags: no swipe starts on it.
bool SwipePages::hasOwnDrag(QObject* watched) const {
  for (auto* w = qobject_cast<QWidget*>(watched); w && w != this; w = w->parentWidget())
    if (w->property(kOwnDrag).toBool()) return true;
  return false;
}

// The same mouse event may pass here more than once (a child that ignores it hands it to its parent);
// everything below is worked out from the global positions, so seeing it twice changes nothing.
bool SwipePages::handleMouse(QObject* watched, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  const double width = std::max(1, this->width());
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (mouse->button() != Qt::LeftButton || count() < 2 || hasOwnDrag(watched)) return false;
      if (!m_tracking) {
        m_tracking = true;
        m_dragging = false;
        m_pressGlobal = mouse->globalPosition();
        // A press catches a running slide where it is, and the drag continues from that offset.
        // The press is still passed on, so a plain click works as usual.
        m_slide->stop();
        m_pressOffset = m_offset;
      }
      return false;
    case QEvent::MouseMove: {
      if (!m_tracking || !(mouse->buttons() & Qt::LeftButton)) return false;
      const QPointF moved = mouse->globalPosition() - m_pressGlobal;
      if (!m_dragging) {
        // Until the move is long enough and more sideways than vertical, the widget under the
        // pointer keeps getting it. A move of 30 across and 30 down does not count as sideways.
        if (std::abs(moved.x()) < QApplication::startDragDistance() ||
            std::abs(moved.x()) <= std::abs(moved.y()))
          return false;
        m_dragging = true;
        // The press turned into a drag: the button under it must not click on release.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) button->setDown(false);
      }
      const double limit = double(count() - 1) * width;
      // Moving the pointer left raises the offset. The clamp stops the track at the first and last
      // page.
      setOffset(std::clamp(m_pressOffset - moved.x(), 0.0, limit));
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (mouse->button() != Qt::LeftButton || !m_tracking) return false;
      // Cleared at the first release seen, so the same release arriving again through a parent is
      // ignored.
      m_tracking = false;
      if (!m_dragging) return false;
      m_dragging = false;
      // Measured from the current page's resting place, not from the press. With pages 400 wide
      // and page 1 current, releasing at offset 500 gives 100, above the 80 needed, and turns to
      // page 2; 480 gives exactly 80 and springs back.
      const double dragged = m_offset - double(m_current) * width;
      int target = m_current;
      if (dragged > kTurnShare * width) target = m_current + 1;
      if (dragged < -kTurnShare * width) target = m_current - 1;
      setCurrentIndex(target);  // slides there, or back to where the drag began
      return true;
    }
    default:
      return false;
  }
}

}  // namespace korvane
