#pragma once

#include <QColor>
#include <QString>

class QAction;

// The rows of the file item menus (the network drive's and the user files'), on the item menu's icon
// entries: an icon of size 20 in the row's colour, a gap of 12 and the label in white, 48 high. Every row
// of these menus is made here, so the menus of other pages can share them.
namespace korvane {
class AppMenu;
}

namespace korvane::file_menu {

// One row; its action's data is value.
QAction* menuRow(AppMenu* menu, char16_t glyph, const QString& label, const QColor& colour,
                 const QString& value);
// "Play Now" (accent), "Add to Next", "Add to Playlist" and the divider after them.
void addQueueRows(AppMenu* menu, const QColor& accent);
// "Mark as <watched label>" with a ticked circle while watched, an empty one otherwise.
QAction* addMarkAsRow(AppMenu* menu, const QString& watchedLabel, bool watched);
// The mark row shown again for a changed label or mark.
void showMarkAs(QAction* row, const QString& watchedLabel, bool watched);

}  // namespace korvane::file_menu
