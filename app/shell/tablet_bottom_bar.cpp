#include "shell/tablet_bottom_bar.h"

namespace korvane {

TabletBottomBar::TabletBottomBar(QWidget* parent) : QWidget(parent) { setObjectName("tabletBottomBar"); }

}  // namespace korvane
