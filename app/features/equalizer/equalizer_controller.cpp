#include "features/equalizer/equalizer_controller.h"

#include "core/commands/equalizer_commands.h"

namespace korvane {

void EqualizerController::setFromPlayer(QList<BandValue> bandValues, double tempo, double key) {
  EqualizerModel& model = equalizer.edit();
  model.bandValues = std::move(bandValues);
  model.tempo = tempo;
  model.key = key;
  equalizer.refresh();
}

QString EqualizerController::seteqCommand() const { return cmd::seteq(equalizer.get()); }

}  // namespace korvane
