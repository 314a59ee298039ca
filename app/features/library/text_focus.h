#pragma once

namespace korvane {

// Takes the keyboard focus away from the text field that holds it (the device keyboard closes); any
// other widget keeps it, so keyboard users stay where they are.
void takeTextFocusAway();

}  // namespace korvane
