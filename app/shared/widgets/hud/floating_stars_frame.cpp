/*
 * Sets the numbers for the star kind of rising particle: for draws from 0 to 1, sizes run from 5
 * to 13 pixels and starting opacities from 0.2 to 0.8.
 */
#include "shared/widgets/hud/floating_stars_frame.h"

namespace korvane {

void FloatingStarsFrame::_updateStars() {
  static constexpr RisingRule kStars{.maxCount = kMaxStars,
                                     .spawnChance = 0.15,
                                     .sizeBase = 5,
                                     .sizeSpan = 8,
                                     .opacityBase = 0.2,
                                     .opacitySpan = 0.6,
                                     .fadeBelowY = 300,
                                     .fadeFactor = 0.96};
  rise(kStars);
}

}  // namespace korvane
