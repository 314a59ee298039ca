#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QPixmap>
#include <QString>

namespace korvane {

class LibraryDetailController;
class MyStorageController;
class TabletMainController;
class WebsocketController;

// What the network drive and user files pages and their item menus use.
struct FilePageControllers {
  WebsocketController* link = nullptr;
  MyStorageController* storage = nullptr;
  LibraryDetailController* library = nullptr;
  TabletMainController* tablet = nullptr;
};

// One entry of a player's file listing, read from the player's map (fields of the wrong type read as "").
struct FileEntry {
  QString name;
  bool folder = false;
  QString ext;
  QString fullPath;  // network drive files only
};

// A listing's "root" ("" when absent or not a text).
[[nodiscard]] QString listingRoot(const Json& listing);
// The network drive's "filelist" in the order received; "type" "dir" marks a folder.
[[nodiscard]] QList<FileEntry> networkEntries(const Json& listing);
// The user files: one folder per name of "dirs", then the maps of "files", each in the order received.
[[nodiscard]] QList<FileEntry> userEntries(const Json& listing);
// "<root>,,<name>": a folder or file in the listing requests and queue commands.
[[nodiscard]] QString queueArgument(const QString& root, const QString& name);

// The icon of a file by its extension: a file-type picture, a video or music icon, or the generic one.
struct FileIcon {
  enum class Kind { Picture, Video, Music, Generic };
  Kind kind = Kind::Generic;
  QString picture;  // the picture's asset path, for Kind::Picture
  bool operator==(const FileIcon&) const = default;
};
// The key of the file-type pictures: the extension without any ".", in lower case.
[[nodiscard]] QString fileIconKey(const QString& ext);
// The packaged file-type picture of a key, or the generic icon when there is none.
[[nodiscard]] FileIcon pictureIcon(const QString& key);
// The icon drawn at size (pixels): the picture fitted inside with a margin of 4, or the glyph in white
// at 38%; a picture that cannot be loaded draws as the generic icon.
[[nodiscard]] QPixmap drawFileIcon(const FileIcon& icon, int size);

}  // namespace korvane
