#include "core/helpers/outside_press.h"

#include <QApplication>
#include <QEvent>

namespace korvane {

OutsidePressCloser::OutsidePressCloser(QWidget* window, std::function<void()> onOutside)
    : QObject(window), m_window(window), m_onOutside(std::move(onOutside)) {
  qApp->installEventFilter(this);
}

OutsidePressCloser* OutsidePressCloser::install(QWidget* window, std::function<void()> onOutside) {
  if (!window) return nullptr;
  if (auto* existing = window->findChild<OutsidePressCloser*>(QString(), Qt::FindDirectChildrenOnly))
    return existing;
  return new OutsidePressCloser(window, std::move(onOutside));
}

bool OutsidePressCloser::contains(const QWidget* window, const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (w == window) return true;
  }
  return false;
}

bool OutsidePressCloser::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                     type == QEvent::TouchBegin;
  const bool pointer = press || type == QEvent::MouseButtonRelease || type == QEvent::Wheel ||
                       type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
  if (!pointer || !m_window || !m_window->isVisible() || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  if (contains(m_window, widget)) return false;
  // Another window opened over this one later (a confirmation from a button elsewhere) is left alone.
  if (widget->window() != m_window->window() && widget->window()->isModal()) return false;
  if (press) {
    // Once: the filter goes with the window, which may stay alive a moment after it hides.
    qApp->removeEventFilter(this);
    QPointer<QWidget> window = m_window;
    if (m_onOutside) {
      m_onOutside();
    } else if (window) {
      window->close();
    }
    if (window && window->isVisible()) qApp->installEventFilter(this);
  }
  return true;
}

}  // namespace korvane
