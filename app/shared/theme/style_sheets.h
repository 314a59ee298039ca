#pragma once

#include <QColor>
#include <QString>

// Style sheets built from the theme's values, for the widgets that are styled rather than painted.
namespace korvane::theme::css {

// A colour as style sheets write it: "#rrggbb" when opaque, else "rgba(r,g,b,a)".
[[nodiscard]] QString colour(const QColor& c);

// Declarations of a text: each part only when given (an invalid colour, a size or weight of 0 and a
// spacing of 0 are left out).
struct Text {
  QColor colour;
  int px = 0;
  int weight = 0;
  qreal letterSpacingPx = 0;
  bool transparentBackground = false;
};
[[nodiscard]] QString text(const Text& t);
// A label in a colour on no background of its own.
[[nodiscard]] QString label(const QColor& c);
// Declarations wrapped in a selector: "selector { declarations }".
[[nodiscard]] QString rule(const QString& selector, const QString& declarations);
// A rule that fills what the selector names with a colour.
[[nodiscard]] QString background(const QString& selector, const QColor& c);
// A rule for every label inside: the colour on no background of their own.
[[nodiscard]] QString labels(const QColor& c);

// A plain area filled with a colour and without a border (dividers).
[[nodiscard]] QString fill(const QColor& c);
// A thin horizontal line that fades in from both ends to peak in the middle.
[[nodiscard]] QString fadingLine(const QColor& peak);
// A round badge: an icon in ink on a fill.
[[nodiscard]] QString badge(const QColor& ink, const QColor& fill, int radius);
// A push button filled with a colour and without a border, its focus shown by a rim (a border value such
// as "2px solid white"); its label set in the given text declarations, which may also change the
// button's padding (8 px by 16 px).
[[nodiscard]] QString filledButton(
    const QColor& fill, const QColor& ink, int radius, const QString& focusRim,
    const QString& label = QStringLiteral("font-weight: bold; letter-spacing: 1px;"));
// The rim that shows the keyboard focus on what the selector names (a button), with round corners.
[[nodiscard]] QString focusRim(const QString& selector, const QColor& c, int radius);
// A box with a fill, a hairline rim and round corners; the same as a rule for a selector.
[[nodiscard]] QString box(const QColor& fill, const QColor& rim, int radius);
[[nodiscard]] QString frame(const QString& selector, const QColor& fill, const QColor& rim, int radius);

// The thin scroll bars of the translucent lists and panels.
struct ScrollBar {
  Qt::Orientation orientation = Qt::Vertical;
  int thickness = 4;
  QString margin;     // empty: none
  int radius = 2;     // of the handle
  int minLength = 0;  // of the handle; 0: the style's own
};
// A scroll area with no background of its own (and, with content, none on its content either) and a
// thin scroll bar.
[[nodiscard]] QString scrollArea(const ScrollBar& bar, bool contentToo = true);
// A scroll area and its content without backgrounds of their own.
[[nodiscard]] QString transparentScrollArea();

}  // namespace korvane::theme::css
