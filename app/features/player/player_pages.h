#pragma once

class QWidget;

namespace korvane {

// The page builders of the device players (they ask the registry for what each page uses).
[[nodiscard]] QWidget* streamPlayerPage(QWidget* parent);       // 781
[[nodiscard]] QWidget* playerFilePage(QWidget* parent);         // 61 and 11021
[[nodiscard]] QWidget* onlineVideoPlayerPage(QWidget* parent);  // 871

// Registers the one VideoController of the main screen unless one is registered already.
void registerVideoController();

}  // namespace korvane
