#pragma once

#include "features/networkdrive/file_entry.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace korvane {

class FileListing;
class GlassToolBar;
class TabletMainController;
class ToolIconButton;

// The parts the network drive and user files pages share: the app bar's home button and title, the remote
// and playlist buttons, the path bar's frame and its button to the folder above, the view options, the
// floating tool bar and its placing on mobile width, and the showing and touching of a listing's entries.
namespace file_page {

// What a page does with its entries: the command that lists a folder, a file's trailing menu button and
// the menu a touch on a file opens.
struct EntryActions {
  QString (*folderCommand)(const QString& root, const QString& name);
  QWidget* (*menuButton)(const FilePageControllers& c, QWidget* parent, const QString& root, int index,
                         const FileEntry& entry);
  void (*openMenu)(const FilePageControllers& c, QWidget* context, const QString& root, int index,
                   const FileEntry& entry, QPoint globalTouch);
};

// A 64 high bar with the home button (page 0) and the title in the accent colour; actions go to its row.
[[nodiscard]] QWidget* appBar(const QString& title, const QColor& accent, TabletMainController* tablet,
                              QHBoxLayout** actions, QWidget* parent);
// Opens the remote-control panel.
[[nodiscard]] ToolIconButton* remoteButton(const QColor& accent, QWidget* parent);
// Opens and closes the shell's playlist.
[[nodiscard]] ToolIconButton* playlistButton(const QColor& accent, TabletMainController* tablet,
                                             QWidget* parent);
// The frame of a page's path bar, 56 high; its buttons and labels go to the row.
[[nodiscard]] QWidget* pathBar(QWidget* parent, QHBoxLayout** row);
// A path bar button that asks the player, through atCommand, for the listing of the folder above the one
// root gives at the press; at the top level it does nothing.
[[nodiscard]] ToolIconButton* parentFolderButton(char16_t glyph, const QString& label, const QColor& accent,
                                                 const FilePageControllers& c, std::function<QString()> root,
                                                 QString (*atCommand)(const QString& path), QWidget* parent);
// The list and grid options side by side (the list option first or last), each calling setGrid.
[[nodiscard]] QWidget* viewOptions(const QColor& accent, bool listFirst,
                                   const std::function<void(bool)>& setGrid, ToolIconButton** listOption,
                                   ToolIconButton** gridOption, QWidget* parent);
// The hidden floating tool bar of a page on mobile width; its buttons go to the column.
[[nodiscard]] GlassToolBar* floatingBar(QWidget* page, QVBoxLayout** column);
// The floating bar sized to its contents, 20 from the right edge and bottom from the bottom of page.
void placeFloatingBar(QWidget* bar, const QWidget* page, int bottom);
// The list and grid options of an app bar: the option of the layout shown filled in the accent colour.
void showViewOptions(ToolIconButton* listOption, ToolIconButton* gridOption, bool grid, const QColor& accent);
// A circular button of a path bar (back, root, up): lit in the accent colour while active, faint and
// without action otherwise.
void showActive(ToolIconButton* button, bool active, const QColor& accent);

// The entries in the listing, each with its icon, badge and the page's menu button, or the empty view in
// the area when there are none.
void showEntries(FileListing* listing, QStackedWidget* area, QWidget* empty, const FilePageControllers& c,
                 const QString& root, const QList<FileEntry>& entries, FileIcon (*iconOf)(const QString& ext),
                 const std::function<QString(const FileEntry&)>& badgeOf, const EntryActions& actions);
// An entry touched at a global position: a folder asks the player for its listing, a file opens the menu.
void touchEntry(const FilePageControllers& c, QWidget* page, const QString& root,
                const QList<FileEntry>& entries, int index, QPoint globalTouch, const EntryActions& actions);

}  // namespace file_page

}  // namespace korvane
