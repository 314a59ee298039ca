#pragma once

#include "shared/widgets/pressable.h"

#include <functional>

namespace korvane {

// An icon button: the icon view (a glyph, or a spinner while something is busy) on a faint white
// rounded background with inner spacing 8. Without a press action it is disabled and ignores presses.
// The label is its accessible name and tooltip.
class GlassIconButton : public Pressable {
  Q_OBJECT
 public:
  GlassIconButton(QWidget* iconView, std::function<void()> onPressed, const QString& label,
                  QWidget* parent = nullptr);
  // A glyph of the icon font as the icon view.
  GlassIconButton(char16_t glyph, const QColor& colour, std::function<void()> onPressed, const QString& label,
                  QWidget* parent = nullptr);

  [[nodiscard]] QWidget* iconView() const { return m_iconView; }
  // Swaps the icon view (the old one is deleted).
  void setIconView(QWidget* iconView);
  // Sets or clears the press action; without one the button is disabled.
  void setOnPressed(std::function<void()> onPressed);
  [[nodiscard]] bool hasHandler() const { return bool(m_onPressed); }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

  static constexpr int kPadding = 8;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeIcon();

  QWidget* m_iconView = nullptr;
  std::function<void()> m_onPressed;
};

}  // namespace korvane
