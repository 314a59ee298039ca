#include "core/commands/equalizer_commands.h"

#include "core/helpers/json.h"

#include <cmath>

namespace korvane::cmd {

namespace {

// A value the encoder can write as a number (it writes a non-finite one as null).
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

QString seteq(const EqualizerModel& model) {
  // Written by the JSON encoder with doubles, so that whole values keep their ".0".
  Json bands = Json::array();
  for (double v : model.bandValues) bands.push_back(finiteOr(v, 0.0));
  Json value = Json::array({bands, finiteOr(model.tempo, 12.0), finiteOr(model.key, 12.0)});
  Json command = Json::object();
  command["seteq"] = std::move(value);
  return dumpJson(command);
}

}  // namespace korvane::cmd
