#include "shared/widgets/glass_panel/glass_home_button.h"

#include "core/helpers/icons.h"
#include "core/helpers/registry.h"
#include "shared/widgets/icon_glyph.h"
#include "shell/tabletmain_controller.h"

namespace korvane {

GlassHomeButton::GlassHomeButton(qreal iconSize, QWidget* parent)
    : GlassIconButton(
          new IconGlyph(icons::kHome, QColor::fromRgbF(1, 1, 1, 0.85), iconSize),
          [] {
            if (auto* main = Registry::instance().get<TabletMainController>()) main->setSelectedMenuIndex(PageId::Home);
          },
          QStringLiteral("Home"), parent) {}

}  // namespace korvane
