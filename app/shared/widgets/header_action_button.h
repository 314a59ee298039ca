#pragma once

#include "shared/widgets/hud/paint_copy.h"
#include "shared/widgets/pressable.h"

#include <QColor>

namespace korvane {

// A small action button of the header: the icon in its colour on a faint tint of that colour. The label
// is its accessible name and tooltip.
class HeaderActionButton final : public Pressable {
  Q_OBJECT
 public:
  HeaderActionButton(char16_t glyph, const QColor& colour, const QString& label, QWidget* parent = nullptr);

  void setGlyph(char16_t glyph);
  void setLabel(const QString& label);
  void setColour(const QColor& colour);
  [[nodiscard]] char16_t glyph() const { return m_glyph; }
  [[nodiscard]] QSize sizeHint() const override { return {40, 40}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawButton(QPainter& p) const;

  PaintCopy m_copy;
  char16_t m_glyph;
  QColor m_colour;
};

}  // namespace korvane
