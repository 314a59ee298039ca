/*
 * Builds a static panel from a title, a hint line and an empty state, with no queue data behind
 * it. Its one action writes false to the controller's isPlaylistOpen, and the shell layout, which
 * listens to that flag, then slides the sidebar shut.
 */
#include "shell/queue_placeholder.h"

#include "core/helpers/icons.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/glass_panel_empty_state.h"
#include "shared/widgets/glyphs.h"
#include "shell/tabletmain_controller.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace korvane {

QueuePlaceholder::QueuePlaceholder(TabletMainController* tablet, QWidget* parent) : QWidget(parent) {
  setObjectName("queuePlaceholder");
  setAttribute(Qt::WA_TranslucentBackground);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(22, 22, 22, 22);
  layout->setSpacing(6);
  auto* title = new QLabel("Queue", this);
  title->setObjectName("queueTitle");
  title->setStyleSheet(
      theme::css::text({theme::colour(theme::kWhite), theme::kTypeSidebarTitle, 700, 0, true}));
  layout->addWidget(title);
  auto* hint = new QLabel("Up next on the player", this);
  hint->setStyleSheet(theme::css::text({theme::white(120), theme::kTypeHint, 0, 0, true}));
  layout->addWidget(hint);
  layout->addStretch(1);
  auto* empty = new GlassPanelEmptyState(
      glyphs::kQueueMusic, "The queue appears here", theme::colour(theme::kLightBlue), "Close",
      [tablet = QPointer<TabletMainController>(tablet)] {
        // The QPointer turns null if the controller is destroyed first, so a late press does
        // nothing.
        if (tablet) tablet->isPlaylistOpen.set(false);
      },
      icons::kClose, this);
  layout->addWidget(empty);
  // With the stretch of 1 above, this puts a third of the spare height over the empty state.
  layout->addStretch(2);
}

}  // namespace korvane
