#pragma once

#include <QColor>
#include <QString>

// The looks of the settings page's styled controls, built from the theme.
namespace korvane::settings_style {

// Text in a colour and size (and weight), on no background of its own.
[[nodiscard]] QString text(const QColor& colour, int px, int weight = 0, qreal letterSpacingPx = 0);
// The dialogs: a dark rounded box, the title, and the framed input.
[[nodiscard]] QString dialogSheet();
// A drop-down of a row: the current option in the accent.
[[nodiscard]] QString comboSheet(const QColor& accent);
// A text input of a row: framed (the key and session fields) or frameless with an accent line on focus.
[[nodiscard]] QString fieldSheet(const QColor& accent, bool framed);
// The animation speed slider in the accent.
[[nodiscard]] QString sliderSheet(const QColor& accent);
// The lock card's key input.
[[nodiscard]] QString lockInputSheet(const QColor& accent);
// The thin-scrolling areas of the page (the content named by contentName keeps no background either).
[[nodiscard]] QString scrollSheet(const QString& contentName);

// Shared levels of the page's text.
[[nodiscard]] QColor rowText();    // a row's label
[[nodiscard]] QColor dimText();    // captions, hints, empty texts
[[nodiscard]] QColor errorText();  // why an input cannot be used

}  // namespace korvane::settings_style
