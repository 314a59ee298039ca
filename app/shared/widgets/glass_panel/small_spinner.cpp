/*
 * Passes a stroke of 2 and the size rounded to whole pixels: 15.5 becomes 16.
 */
#include "shared/widgets/glass_panel/small_spinner.h"

#include <cmath>

namespace korvane {

SmallSpinner::SmallSpinner(const QColor& colour, qreal size, QWidget* parent)
    : CircularProgress(colour, 2.0, int(std::lround(size)), parent) {}

}  // namespace korvane
