#pragma once

#include <QColor>
#include <QWidget>

namespace korvane {

// A glyph in a colour inside a round badge of another colour (panel headers, menu rows).
class IconBadge final : public QWidget {
  Q_OBJECT
 public:
  IconBadge(char16_t glyph, const QColor& iconColour, const QColor& badgeColour, int diameter,
            QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override { return {m_diameter, m_diameter}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_glyph;
  QColor m_iconColour;
  QColor m_badgeColour;
  int m_diameter;
};

}  // namespace korvane
