#pragma once

#include "features/networkdrive/file_entry.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace korvane {

class AppMenu;

// The network-file menu: queue the file on the player, play it on this device, or toggle its watched
// mark. It opens at a touch point or from a file's three-dot button, holds the library's highlight index
// on the entry while open, and acts on the entry it was opened for.
class AppCommonMenu final {
 public:
  // Opens at the global touch position; the highlight goes back to -1 whenever it closes.
  static void show(const FilePageControllers& c, QWidget* context, const QString& root, int index,
                   const FileEntry& entry, QPoint globalTouch);
  // The three-dot button of a file row or cell: opens the menu 45 below itself.
  [[nodiscard]] static QWidget* buildFileMenu(const FilePageControllers& c, QWidget* parent,
                                              const QString& root, int index, const FileEntry& entry);

  // The entries for the file, by the settings and the watched list (the mark follows them while open).
  [[nodiscard]] static AppMenu* _buildMenuItems(const FilePageControllers& c, QWidget* context,
                                                const FileEntry& entry);
  // Acts on the chosen value for the entry under root.
  static void _handleSelection(const FilePageControllers& c, const QString& value, const QString& root,
                               const FileEntry& entry);
};

}  // namespace korvane
