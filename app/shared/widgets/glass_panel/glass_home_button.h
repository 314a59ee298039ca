#pragma once

#include "shared/widgets/glass_panel/glass_icon_button.h"

namespace korvane {

// The home button of every panel header: the home icon in a glass icon button; a press opens the home
// page.
class GlassHomeButton final : public GlassIconButton {
  Q_OBJECT
 public:
  explicit GlassHomeButton(qreal iconSize = 20, QWidget* parent = nullptr);
};

}  // namespace korvane
