#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// An icon-font glyph painted in one colour at an opacity that can change every frame (the on-air
// equaliser marks beside the singing page's title).
class PulseIcon final : public QWidget {
  Q_OBJECT
 public:
  PulseIcon(char16_t glyph, const QColor& colour, int pixelSize, QWidget* parent = nullptr);

  void setOpacity(qreal opacity);
  [[nodiscard]] qreal opacity() const { return m_opacity; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_glyph;
  QColor m_colour;
  int m_pixelSize;
  qreal m_opacity = 1.0;
};

}  // namespace korvane
