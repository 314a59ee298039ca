#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// One glyph of the icon font in a colour, in a square box of its pixel size.
class IconGlyph final : public QWidget {
  Q_OBJECT
 public:
  IconGlyph(char16_t glyph, const QColor& colour, qreal size, QWidget* parent = nullptr);

  [[nodiscard]] char16_t glyph() const { return m_glyph; }
  [[nodiscard]] QColor colour() const { return m_colour; }
  void setGlyph(char16_t glyph);
  void setColour(const QColor& colour);

  [[nodiscard]] QSize sizeHint() const override;

  // Paints glyph centred in rect (for the widgets that paint their own icons).
  static void paintGlyph(QPainter& painter, const QRectF& rect, char16_t glyph, const QColor& colour,
                         qreal size);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_glyph;
  QColor m_colour;
  qreal m_size;
};

}  // namespace korvane
