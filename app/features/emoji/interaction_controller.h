#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "features/emoji/transition_info.h"

#include <QList>

namespace korvane {

// Which screen transition the next reaction uses: the chosen one, or with auto-cycling each transition of
// the list in turn.
class InteractionController final : public Controller {
  Q_OBJECT
 public:
  Observable<QString> selectedTransition{QStringLiteral("rain")};
  const Observable<QList<TransitionInfo>>& transitions = m_transitions;
  Observable<bool> isAutoCycle{false};
  // How many reactions auto-cycling has served.
  int cycleCounter = 0;

  // The transition for the next reaction. With auto-cycling on and transitions on offer, the next one of
  // the list, round and round, which also becomes the selected one.
  QString getActiveTransition();
  // The transitions on offer: the text forms of each record's "name" and "description" (empty when
  // absent), in the given order.
  void setTransitions(const Json& records);

 private:
  Observable<QList<TransitionInfo>> m_transitions;
};

}  // namespace korvane
