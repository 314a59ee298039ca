/*
 * Animates the attached scroll bar to a queue row, replacing any scroll still running.
 */
#include "features/playlist/playlist_controller.h"

#include <QEasingCurve>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcPlaylist, "korvane.playlist")

namespace korvane {

void PlaylistController::scrollToIndex(int index) {
  QScrollBar* bar = scrollController.get();
  if (!bar) return;
  if (index < 0) {
    qCDebug(lcPlaylist).noquote() << "Scroll Error: negative row index" << index;
    return;
  }
  // Row 3 gives 3 * 70 + 10 = 220, cut to the bar's range; 64 bits keep a huge index from
  // overflowing.
  const qint64 wanted = qint64(index) * kRowHeight + kListTop;
  const int target = int(std::clamp<qint64>(wanted, bar->minimum(), bar->maximum()));
  // Stopping also deletes the old animation, so two never drive the bar together.
  if (m_animation) m_animation->stop();
  auto* animation = new QPropertyAnimation(bar, "value", bar);
  animation->setDuration(kScrollMs);
  animation->setEasingCurve(QEasingCurve::InOutCubic);
  animation->setStartValue(bar->value());
  animation->setEndValue(target);
  m_animation = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace korvane
