#pragma once

#include "data/models/equalizer_model.h"

#include <QString>

namespace korvane::cmd {

// {"seteq":[[<band values>],<tempo>,<key>]}: the whole model, every number written as a real with a
// fraction part (12.0, 1.1).
[[nodiscard]] QString seteq(const EqualizerModel& model);

}  // namespace korvane::cmd
