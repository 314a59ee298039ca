/*
 * Supplies the numbers by which the base class spawns, moves, fades and removes hearts.
 */
#include "shared/widgets/hud/floating_hearts_frame.h"

namespace korvane {

void FloatingHeartsFrame::_updateHearts() {
  // Sizes run from 10 up to 25 and opacities from 0.3 up to 0.8.
  static constexpr RisingRule kHearts{.maxCount = kMaxHearts,
                                      .spawnChance = 0.1,
                                      .sizeBase = 10,
                                      .sizeSpan = 15,
                                      .opacityBase = 0.3,
                                      .opacitySpan = 0.5,
                                      .fadeBelowY = 200,
                                      .fadeFactor = 0.95};
  rise(kHearts);
}

}  // namespace korvane
