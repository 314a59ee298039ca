#pragma once

#include "shared/widgets/toggle_divider/hud_toggle_button.h"

namespace korvane {

// The full-width strip along the bottom edge that shows and hides the bottom control bar: a thin fading
// accent line across, short accent bars beside the knob; its arrow points down while the flag is true
// and up while it is false.
class HorizontalHudToggleButton final : public HudToggleButton {
  Q_OBJECT
 public:
  HorizontalHudToggleButton(const QColor& accent, Observable<bool>& state, std::function<void()> onTap = {},
                            QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override { return {400, kStripThickness}; }

 protected:
  [[nodiscard]] qreal rotationFor(bool state) const override { return state ? 90.0 : 270.0; }
  void drawStrip(QPainter& painter) const override;
};

}  // namespace korvane
