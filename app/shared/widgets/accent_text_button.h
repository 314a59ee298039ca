#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

#include <functional>

namespace korvane {

// A flat text button: an icon and a label in an accent colour, tinted with it under the mouse. The
// label is its accessible name.
class AccentTextButton final : public Pressable {
  Q_OBJECT
 public:
  AccentTextButton(char16_t glyph, const QString& label, const QColor& colour,
                   std::function<void()> onPressed, QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_glyph;
  QColor m_colour;
  std::function<void()> m_onPressed;
};

}  // namespace korvane
