#pragma once

#include "shared/widgets/circular_progress.h"

namespace korvane {

// A small circular progress indicator, stroke width 2, in a square box of the given size (16 in its uses),
// for buttons and rows that are busy.
class SmallSpinner final : public CircularProgress {
  Q_OBJECT
 public:
  explicit SmallSpinner(const QColor& colour, qreal size = 16, QWidget* parent = nullptr);
};

}  // namespace korvane
