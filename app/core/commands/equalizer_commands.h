#pragma once

#include "data/models/equalizer_model.h"

#include <QString>

namespace korvane::cmd {

// {"seteq":[[<band values>],<tempo>,<key>]}: the whole model. Tempo and key are written as reals with a
// fraction part (12.0); each band value in the kind the player sent it (0 stays 0, 1.1 stays 1.1).
[[nodiscard]] QString seteq(const EqualizerModel& model);

// The player's own equalizer presets.
enum class EqualizerPreset { Karaoke, Reset };
// {"seteq":"seteqkaraoke"} or {"seteq":"seteqreset"}: the player applies the preset and reports the
// result with "geteq".
[[nodiscard]] QString seteqPreset(EqualizerPreset preset);

}  // namespace korvane::cmd
