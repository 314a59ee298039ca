#pragma once

#include "core/helpers/controller.h"

namespace korvane {

// Follows the application's life cycle: when the window becomes active again it asks the link, at the
// next turn of the event loop, to reconnect silently if it is neither connected nor connecting.
class LifeCycleController final : public Controller {
  Q_OBJECT
 public:
  LifeCycleController();

 private:
  void handleStateChange(Qt::ApplicationState state);
  void resumeLink();

  Qt::ApplicationState m_lastState = Qt::ApplicationActive;
};

}  // namespace korvane
