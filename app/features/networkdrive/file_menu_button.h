#pragma once

#include "features/networkdrive/file_entry.h"

#include <functional>

class QAction;
class QWidget;

namespace korvane {

class AppMenu;

using FileMenuAction = void (*)(const FilePageControllers& c, const QString& value, const QString& root,
                                const FileEntry& entry);

// The start of a file menu's life: the library's highlight index goes to index, and the returned callback,
// run when the menu closes, puts it back to -1 and then acts on the chosen entry, if any.
[[nodiscard]] std::function<void(QAction*)> fileMenuClosed(const FilePageControllers& c, const QString& root,
                                                           int index, const FileEntry& entry,
                                                           FileMenuAction act);

// The "Mark as" row for the watched key, following the watched list and label while the menu is open.
void addWatchedMarkRow(AppMenu* menu, MyStorageController* storage, const QString& key);

// The three-dot button (icon size 20) of a file row or cell; open gets the button when pressed.
[[nodiscard]] QWidget* buildFileMenuButton(QWidget* parent, const QString& name,
                                           std::function<void(QWidget* button)> open);

}  // namespace korvane
