#include "core/commands/equalizer_commands.h"

#include "core/helpers/json.h"

#include <cmath>

namespace korvane::cmd {

namespace {

// A value the encoder can write as a number (it writes a non-finite one as null).
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

QString seteq(const EqualizerModel& model) {
  // Written by the JSON encoder: a real keeps its ".0", an integer band value stays an integer.
  Json bands = Json::array();
  for (const BandValue& v : model.bandValues) {
    if (v.isInteger()) {
      bands.push_back(v.toInteger());
    } else {
      bands.push_back(finiteOr(v.toDouble(), 0.0));
    }
  }
  Json value = Json::array({bands, finiteOr(model.tempo, 12.0), finiteOr(model.key, 12.0)});
  Json command = Json::object();
  command["seteq"] = std::move(value);
  return dumpJson(command);
}

QString seteqPreset(EqualizerPreset preset) {
  Json command = Json::object();
  command["seteq"] = preset == EqualizerPreset::Karaoke ? "seteqkaraoke" : "seteqreset";
  return dumpJson(command);
}

}  // namespace korvane::cmd
