#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace korvane {

// A label for text that this app did not write itself: names, titles and notices from the player, or a
// player name the user typed. It shows the text literally; markup in it is never read as rich text, so it
// can neither load an image nor offer a link.
[[nodiscard]] QLabel* plainTextLabel(const QString& text = {}, QWidget* parent = nullptr);

}  // namespace korvane
