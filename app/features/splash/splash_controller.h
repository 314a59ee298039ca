#pragma once

#include "core/helpers/controller.h"

namespace korvane {

// The splash screen's controller: no state of its own.
class SplashController final : public Controller {
  Q_OBJECT
};

}  // namespace korvane
