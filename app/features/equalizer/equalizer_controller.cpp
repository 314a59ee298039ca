/*
 * Changes the shared equalizer model on behalf of the player's answers, the band sliders and the
 * steppers. Each change edits the model in place and then refreshes it once; a request that
 * changes nothing returns false before either. Sending is left to the callers, which ask for the
 * command or pass in what to run.
 */
#include "features/equalizer/equalizer_controller.h"

#include "core/commands/equalizer_commands.h"
#include "shared/widgets/step_control.h"

#include <cmath>

namespace korvane {

void EqualizerController::setFromPlayer(QList<BandValue> bandValues, double tempo, double key) {
  EqualizerModel& model = equalizer.edit();
  model.bandValues = std::move(bandValues);
  model.tempo = tempo;
  model.key = key;
  equalizer.refresh();
}

bool EqualizerController::setBand(int index, double level) {
  if (index < 0 || index >= equalizer().bandValues.size() || !std::isfinite(level)) return false;
  const BandValue value(std::round(level));  // a real: the player reads "10.0", never "10"
  // 7.6 is stored as 8.0; asking for 8.2 next is no change, so readers are not told again.
  if (equalizer().bandValues.at(index) == value) return false;
  equalizer.edit().bandValues[index] = value;
  equalizer.refresh();
  return true;
}

bool EqualizerController::stepLevel(EqualizerLevel which, int direction) {
  // The negated comparisons also refuse a NaN level in both directions, as it is neither below nor
  // above a bound.
  const double now = equalizer().level(which);
  // Steps only from inside the range; a level at (or beyond) a bound stays where it is.
  if (direction > 0 ? !(now < EqualizerModel::kLevelMax) : !(now > EqualizerModel::kLevelMin)) return false;
  equalizer.edit().level(which) = now + (direction > 0 ? 1.0 : -1.0);
  equalizer.refresh();
  return true;
}

void EqualizerController::bindStepper(StepControl* stepper, EqualizerLevel which,
                                      std::function<void()> sendModel) {
  equalizer.observe(stepper,
                    [stepper, which](const EqualizerModel& model) { stepper->setLevel(model.level(which)); });
  connect(stepper, &StepControl::stepRequested, stepper,
          [this, which, sendModel = std::move(sendModel)](int direction) {
            if (stepLevel(which, direction)) sendModel();
          });
}

QString EqualizerController::seteqCommand() const { return cmd::seteq(equalizer.get()); }

}  // namespace korvane
