#pragma once

#include <QString>

// The listing requests of the network drive and the user files, and the user files' queue commands. The
// network files' queue commands are the device players' keyedText ones (player_commands.h).
namespace korvane::cmd {

// {"getnetworkfiles": "<root>,,<name>" }: a folder of the listing.
[[nodiscard]] QString networkFilesIn(const QString& root, const QString& name);
// {"getnetworkfiles": "<path>,,"}: a folder by its path (back button and crumbs).
[[nodiscard]] QString networkFilesAt(const QString& path);

// {'getuserfiles': '<root>,,<name>' }: a folder of the listing.
[[nodiscard]] QString userFilesIn(const QString& root, const QString& name);
// {'getuserfiles': '<path>,,'}: a folder by its path (root and up buttons).
[[nodiscard]] QString userFilesAt(const QString& path);
// {'getuserfiles': ',,' }: the top level, asked after an upload.
[[nodiscard]] QString userFilesTop();

// The user-file queue commands, {"adduserfileplaynow":"<root>,,<name>"} and the like.
[[nodiscard]] QString userFilePlayNow(const QString& argument);
[[nodiscard]] QString userFileToNext(const QString& argument);
[[nodiscard]] QString userFileToPlaylist(const QString& argument);

}  // namespace korvane::cmd
