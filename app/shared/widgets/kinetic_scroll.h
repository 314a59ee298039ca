#pragma once

class QAbstractScrollArea;
class QWidget;

namespace korvane {

// Drag scrolling for the app's scroll areas: a press and a move of the left button (what a finger on a
// touch screen sends when no widget takes touches) scrolls the area and flicks on after the release. A
// tap still reaches the widget under it, slightly delayed, so buttons inside keep working; a press that
// turns into a drag reaches it, if at all, as a press followed by a release far away, which clicks
// nothing.
class KineticScroll final {
 public:
  enum class Overshoot { On, Off };

  // Off for lists that end in a load-more row: the end stays put under the finger, as the wheel leaves it.
  static void enable(QAbstractScrollArea* area, Overshoot overshoot = Overshoot::On);
  // Whether the area's viewport scrolls by dragging.
  [[nodiscard]] static bool isEnabled(const QAbstractScrollArea* area);
  // How long a press inside such an area is held back before it reaches the widget (0 elsewhere): a
  // long press counts from the finger going down, so its wait is shortened by this much.
  [[nodiscard]] static int pressDelayMs(const QWidget* viewport);
  // Stops the scroll a press may be starting, so the moves that follow reach the widget (a long-pressed
  // row being dragged to another place).
  static void release(QWidget* viewport);

  // A widget property: true on a widget whose presses are its own (a drag handle, a picker); no drag
  // scroll starts on it or on its children.
  static constexpr const char* kOwnPress = "kineticOwnPress";
  static constexpr int kPressDelayMs = 100;
};

}  // namespace korvane
