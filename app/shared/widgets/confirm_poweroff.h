#pragma once

#include <functional>

class QWidget;

namespace korvane {

// The confirmation before the player computer is switched off: "Yes" runs onYes (the caller sends the
// power-off command) and closes it; "No" or a tap outside closes it and runs nothing.
void confirmPoerOff(QWidget* context, std::function<void()> onYes);

}  // namespace korvane
