#pragma once

#include "core/helpers/controller.h"

#include <functional>

namespace korvane {

// Follows the application's life cycle: when the window becomes active again it asks the link, at the
// next turn of the event loop, to reconnect silently if it is neither connected nor connecting.
class LifeCycleController final : public Controller {
  Q_OBJECT
 public:
  LifeCycleController();

  // What "reconnect silently if idle" means; set by the start-up once the link exists.
  void setResumeAction(std::function<void()> action) { m_resumeAction = std::move(action); }

  // The platform's state change (public for tests).
  void handleStateChange(Qt::ApplicationState state);

 private:
  std::function<void()> m_resumeAction;
  Qt::ApplicationState m_lastState = Qt::ApplicationActive;
};

}  // namespace korvane
