#pragma once

#include "features/networkdrive/file_entry.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace korvane {

class AppMenu;

// The user-file menu: queue the file on the player or toggle its watched mark (no play on this device).
// Opens at a touch point or from a file's three-dot button and holds the library's highlight index on the
// entry while open.
class UserFilePopupMenu final {
 public:
  static void show(const FilePageControllers& c, QWidget* context, const QString& root, int index,
                   const FileEntry& entry, QPoint globalTouch);
  // The three-dot button of a file row or cell: opens the menu 45 below itself.
  [[nodiscard]] static QWidget* buildTrailingMenu(const FilePageControllers& c, QWidget* parent,
                                                  const QString& root, int index, const FileEntry& entry);

  // The watched key of a file: root and name joined by the player's path rules, backslashes as "/".
  [[nodiscard]] static QString watchedKey(const QString& root, const QString& name);
  [[nodiscard]] static AppMenu* _buildUserMenuItems(const FilePageControllers& c, QWidget* context,
                                                    const QString& root, const FileEntry& entry);
  static void _handleUserSelection(const FilePageControllers& c, const QString& value, const QString& root,
                                   const FileEntry& entry);
};

}  // namespace korvane
