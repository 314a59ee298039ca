#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"

#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace korvane {

// Where the queue list is scrolled: the queue panel attaches its list's vertical scroll bar.
class PlaylistController final : public Controller {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 70;
  static constexpr int kListTop = 10;
  static constexpr int kScrollMs = 500;

  // The queue list's vertical scroll bar; null while no list is shown.
  Observable<QPointer<QScrollBar>> scrollController;

  // Scrolls (500 ms, ease in and out) to row index: index * 70 + 10 pixels, at most the list's maximum.
  // Nothing while no list is attached.
  void scrollToIndex(int index);

 private:
  QPointer<QPropertyAnimation> m_animation;
};

}  // namespace korvane
