#pragma once

#include "core/helpers/controller.h"

namespace korvane {

// Registered with the TV-channel controllers; the device player of channels keeps its own view state.
class TvShowPlayerController final : public Controller {
  Q_OBJECT
};

}  // namespace korvane
