#pragma once

class QListView;

namespace korvane {

// The look and reach the page lists share: no selection or editing of Qt's own, smooth vertical scrolling
// with a thin pale scroll bar and no horizontal one, no frame, a see-through background, and the keyboard
// focus by tab and click.
void dressAsGlassList(QListView* view);

}  // namespace korvane
