#pragma once

#include "shared/widgets/toggle_divider/hud_toggle_button.h"

namespace korvane {

// The full-height strip beside the drawer, the icon rail and the queue sidebar: the knob centred between
// thin fading accent lines; its arrow points right while the flag is true and left while it is false.
class VerticalHudToggleButton final : public HudToggleButton {
  Q_OBJECT
 public:
  VerticalHudToggleButton(const QColor& accent, Observable<bool>& state, std::function<void()> onTap = {},
                          int width = kStripThickness, QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override { return {width(), 200}; }

 protected:
  [[nodiscard]] qreal rotationFor(bool state) const override { return state ? 0.0 : 180.0; }
  void drawStrip(QPainter& painter) const override;
};

}  // namespace korvane
