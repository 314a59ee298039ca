#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/equalizer_model.h"

#include <QList>
#include <QString>

#include <functional>

namespace korvane {

class StepControl;

// The player's equalizer and the equalizer page's sliding tempo-and-key panel.
class EqualizerController final : public Controller {
  Q_OBJECT
 public:
  // The run's one model; the pages change it in place and then refresh() it.
  Observable<EqualizerModel> equalizer;
  Observable<bool> isPanelOpen{false};

  // The band levels the equalizer page offers: whole steps from 0 to 20.
  static constexpr int kBandMin = 0;
  static constexpr int kBandMax = 20;
  // Sets the band at index to level rounded to a whole step (halves away from zero), kept as a real;
  // readers are told. False (nothing changes) when there is no such band or the band holds that already.
  bool setBand(int index, double level);

  // The player's "geteq" answer: band values (unchanged, each in the number kind the player wrote it in),
  // tempo and key; readers are told.
  void setFromPlayer(QList<BandValue> bandValues, double tempo, double key);
  // One step of the tempo or key level, up (+1) or down (-1), within 0..24; readers are told. At a bound
  // nothing changes and the answer is false.
  bool stepLevel(EqualizerLevel which, int direction);
  // Binds a tempo or key stepper to the model: it shows the level, and each step it asks for changes the
  // model and then runs sendModel (which sends the whole model). Nothing runs once the stepper is gone.
  void bindStepper(StepControl* stepper, EqualizerLevel which, std::function<void()> sendModel);
  // The "seteq" command of the model as it is now.
  [[nodiscard]] QString seteqCommand() const;
};

}  // namespace korvane
