#include "shared/widgets/glass_panel/glass_home_button.h"

#include "core/helpers/icons.h"
#include "core/routes/page_requests.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"

namespace korvane {

GlassHomeButton::GlassHomeButton(qreal iconSize, QWidget* parent)
    : GlassIconButton(
          new IconGlyph(icons::kHome, theme::whiteF(0.85), iconSize),
          [] { PageRequests::instance().open(PageId::Home); }, QStringLiteral("Home"), parent) {}

}  // namespace korvane
