/*
 * Supplies the widgets and entry handling from which the file pages are assembled. The builders
 * return a parented widget and hand back the layouts or buttons the page still has to fill or
 * update through output pointers, which must not be null. The show functions then restyle those
 * widgets whenever the page's state changes. Listing data takes a separate path: showEntries turns
 * entries into tiles, and touchEntry maps a touched index back to an entry of the same list,
 * sending a command for a folder and opening a menu for a file.
 */
#include "features/networkdrive/file_page_parts.h"

#include "core/helpers/icons.h"
#include "core/helpers/player_path.h"
#include "core/routes/page_ids.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/file_listing.h"
#include "shared/widgets/glass_tool_bar.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvane::file_page {

QWidget* appBar(const QString& title, const QColor& accent, TabletMainController* tablet,
                QHBoxLayout** actions, QWidget* parent) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(QStringLiteral("filePageAppBar"));
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 14, 8);
  row->setSpacing(10);
  // The button may outlive the controller, so the press checks a weak pointer and does nothing
  // once it is gone.
  QPointer<TabletMainController> guard(tablet);
  auto* home = new ToolIconButton(
      icons::kHome, accent, QStringLiteral("Home"),
      [guard] {
        if (guard) guard->setSelectedMenuIndex(PageId::Home);
      },
      bar);
  home->setObjectName(QStringLiteral("homeButton"));
  row->addWidget(home);
  auto* heading = new QLabel(title, bar);
  heading->setObjectName(QStringLiteral("pageTitle"));
  heading->setStyleSheet(
      QStringLiteral("color: %1; font-size: 19px; font-weight: 700; background: transparent;")
          .arg(accent.name()));
  // The title takes the spare width, which pushes whatever the page adds to the row afterwards to
  // the right end.
  row->addWidget(heading, 1);
  *actions = row;
  return bar;
}

ToolIconButton* remoteButton(const QColor& accent, QWidget* parent) {
  auto* b = new ToolIconButton(
      media_glyphs::kSettingsRemote, accent, QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, parent);
  b->setObjectName(QStringLiteral("remoteButton"));
  return b;
}

ToolIconButton* playlistButton(const QColor& accent, TabletMainController* tablet, QWidget* parent) {
  QPointer<TabletMainController> guard(tablet);
  auto* b = new ToolIconButton(
      media_glyphs::kQueueMusic, accent, QStringLiteral("Playlist"),
      [guard] {
        // The state is read at the press, so the toggle stays right when something else has opened
        // or closed the playlist.
        if (guard) guard->isPlaylistOpen.set(!guard->isPlaylistOpen());
      },
      parent);
  b->setObjectName(QStringLiteral("playlistButton"));
  return b;
}

QWidget* pathBar(QWidget* parent, QHBoxLayout** row) {
  auto* bar = new QWidget(parent);
  bar->setObjectName(QStringLiteral("pathBar"));
  bar->setFixedHeight(56);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(12, 6, 12, 6);
  layout->setSpacing(10);
  *row = layout;
  return bar;
}

ToolIconButton* parentFolderButton(char16_t glyph, const QString& label, const QColor& accent,
                                   const FilePageControllers& c, std::function<QString()> root,
                                   QString (*atCommand)(const QString& path), QWidget* parent) {
  WebsocketController* link = c.link;
  return new ToolIconButton(
      glyph, accent, label,
      [link, root = std::move(root), atCommand] {
        // Asked for at each press, so one button serves whatever folder is shown by then. root
        // must hold a callable, as it is called even when there is no link.
        const QString shown = root();
        if (link && !PlayerPath::isTopLevel(shown))
          link->sendCommandToPlayer(atCommand(PlayerPath::parent(shown)));
      },
      parent);
}

QWidget* viewOptions(const QColor& accent, bool listFirst, const std::function<void(bool)>& setGrid,
                     ToolIconButton** listOption, ToolIconButton** gridOption, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  // Made in the order shown, so that Tab follows the row.
  for (const bool grid : {!listFirst, listFirst}) {
    // With listFirst true the loop runs false, then true, giving list and then grid; with false
    // the order is reversed. Each button captures its own grid value, so setGrid is told the
    // layout wanted, not a toggle.
    auto* option = new ToolIconButton(
        grid ? media_glyphs::kGridView : media_glyphs::kViewList, accent,
        grid ? QStringLiteral("Grid view") : QStringLiteral("List view"), [setGrid, grid] { setGrid(grid); },
        box);
    option->setObjectName(grid ? QStringLiteral("gridOption") : QStringLiteral("listOption"));
    row->addWidget(option);
    *(grid ? gridOption : listOption) = option;
  }
  return box;
}

GlassToolBar* floatingBar(QWidget* page, QVBoxLayout** column) {
  auto* bar = new GlassToolBar(page);
  bar->setObjectName(QStringLiteral("floatingToolBar"));
  auto* layout = new QVBoxLayout(bar);
  layout->setContentsMargins(6, 10, 6, 10);
  layout->setSpacing(8);
  // placeFloatingBar only sizes, moves and raises the bar, so showing it is left to the page.
  bar->hide();
  *column = layout;
  return bar;
}

void placeFloatingBar(QWidget* bar, const QWidget* page, int bottom) {
  // Must come first, because the position is worked out from the bar's own size. For a 400 by 800
  // page, a 60 by 200 bar and bottom 90, the bar goes to (320, 510). The position is not tied to
  // the page's size, so it has to be placed again after a resize.
  bar->adjustSize();
  bar->move(page->width() - bar->width() - 20, page->height() - bar->height() - bottom);
  bar->raise();
}

void showViewOptions(ToolIconButton* listOption, ToolIconButton* gridOption, bool grid,
                     const QColor& accent) {
  const QColor dim(255, 255, 255, 150);
  // Exactly one option ends up filled: with grid true, the grid option is filled in the accent and
  // the list option is unfilled and dim.
  listOption->setFilled(!grid);
  gridOption->setFilled(grid);
  listOption->setColour(grid ? dim : accent);
  gridOption->setColour(grid ? accent : dim);
}

void showActive(ToolIconButton* button, bool active, const QColor& accent) {
  button->setCircular(true);
  button->setEnabled(active);
  button->setColour(active ? accent : QColor(255, 255, 255, 70));
}

void showEntries(FileListing* listing, QStackedWidget* area, QWidget* empty, const FilePageControllers& c,
                 const QString& root, const QList<FileEntry>& entries, FileIcon (*iconOf)(const QString& ext),
                 const std::function<QString(const FileEntry&)>& badgeOf, const EntryActions& actions) {
  QList<FileTile> tiles;
  for (const FileEntry& entry : entries) {
    const FileIcon icon = iconOf(entry.ext);
    // The icon is chosen once here, but drawing waits until the listing asks for a size; the
    // lambda owns its copy of the icon. An empty badgeOf is allowed and gives every tile an empty
    // badge.
    tiles.append({entry.name, entry.folder, [icon](int size) { return drawFileIcon(icon, size); },
                  badgeOf ? badgeOf(entry) : QString()});
  }
  // Copied out because the callback may run after this call returns, when the caller's actions
  // object need not exist any more.
  const auto menuButton = actions.menuButton;
  // The callback keeps its own copy of the entries the tiles were made from, so an index still
  // finds the right file after the page receives another listing.
  listing->setTiles(tiles, [c, root, entries, menuButton](int index, QWidget* parent) {
    return menuButton(c, parent, root, index, entries[index]);
  });
  // Both views must already be in the stacked area, as setCurrentWidget requires.
  area->setCurrentWidget(entries.isEmpty() ? empty : static_cast<QWidget*>(listing));
}

void touchEntry(const FilePageControllers& c, QWidget* page, const QString& root,
                const QList<FileEntry>& entries, int index, QPoint globalTouch, const EntryActions& actions) {
  // Ignores an index outside the list, such as -1 for a touch on no entry; with three entries only
  // 0 to 2 pass.
  if (index < 0 || index >= int(entries.size())) return;
  const FileEntry& entry = entries[index];
  if (entry.folder) {
    // A folder never opens the menu, so without a link the touch has no effect.
    if (c.link) c.link->sendCommandToPlayer(actions.folderCommand(root, entry.name));
    return;
  }
  actions.openMenu(c, page, root, index, entry, globalTouch);
}

}  // namespace korvane::file_page
