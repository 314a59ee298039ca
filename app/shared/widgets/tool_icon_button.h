#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

#include <functional>

namespace korvane {

// A round-cornered icon button of the page bars: the icon in its colour on a faint tint, or, while
// filled, a dark icon on the colour itself. The label is its accessible name and tooltip.
class ToolIconButton final : public Pressable {
  Q_OBJECT
 public:
  ToolIconButton(char16_t glyph, const QColor& colour, const QString& label, std::function<void()> onPressed,
                 QWidget* parent = nullptr);

  void setGlyph(char16_t glyph);
  void setColour(const QColor& colour);
  void setFilled(bool filled);
  void setLabel(const QString& label);
  // Round rather than round-cornered (the buttons of a path bar).
  void setCircular(bool circular);
  [[nodiscard]] bool isFilled() const { return m_filled; }
  [[nodiscard]] char16_t glyph() const { return m_glyph; }
  [[nodiscard]] QSize sizeHint() const override { return {40, 40}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_glyph;
  QColor m_colour;
  bool m_filled = false;
  bool m_circular = false;
};

// A thin divider between groups of bar buttons, vertical or horizontal.
[[nodiscard]] QWidget* barDivider(Qt::Orientation orientation, QWidget* parent = nullptr);

}  // namespace korvane
