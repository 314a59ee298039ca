/*
 * Picks the transition name for a reaction and rebuilds the list it picks from. Both methods meet
 * in m_transitions, while the counter runs on when that list is replaced.
 */
#include "features/emoji/interaction_controller.h"

#include <limits>

namespace korvane {

namespace {

QString memberText(const Json& record, const char* key) {
  if (!record.is_object()) return {};
  const auto it = record.find(key);
  return it == record.end() || it->is_null() ? QString() : textForm(*it);
}

}  // namespace

QString InteractionController::getActiveTransition() {
  const QList<TransitionInfo>& list = m_transitions.get();
  if (!isAutoCycle.get() || list.isEmpty()) return selectedTransition.get();
  // The counter is public, and a negative one would give a negative index below.
  if (cycleCounter < 0) cycleCounter = 0;
  // With three entries, a counter of 4 picks index 1.
  const QString name = list[cycleCounter % list.size()].name;
  // Wraps before overflowing; the walk restarts at the first entry.
  cycleCounter = cycleCounter == std::numeric_limits<int>::max() ? 0 : cycleCounter + 1;
  selectedTransition.set(name);
  return name;
}

void InteractionController::setTransitions(const Json& records) {
  // Input that is no array leaves this empty, which clears the offer.
  QList<TransitionInfo> list;
  if (records.is_array()) {
    for (const Json& r : records)
      list.append(TransitionInfo{memberText(r, "name"), memberText(r, "description")});
  }
  m_transitions.set(std::move(list));
}

}  // namespace korvane
