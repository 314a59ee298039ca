#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace korvane {

// A label for text that this app did not write itself: names, titles and notices from the player, or a
// player name the user typed. It shows the text literally; markup in it is never read as rich text, so it
// can neither load an image nor offer a link.
[[nodiscard]] QLabel* plainTextLabel(const QString& text = {}, QWidget* parent = nullptr);

// text with a zero-width space after every 16 characters of an unbroken run (no space in it),
// so that a word-wrapping label may break it anywhere instead of growing as wide as the run (and
// widening its list past the window). Characters that form one glyph cluster stay together.
[[nodiscard]] QString breakableAnywhere(const QString& text);

}  // namespace korvane
