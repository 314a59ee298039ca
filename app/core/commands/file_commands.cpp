/*
 * Builds the folder listing requests and the user-file queue commands. A folder is addressed as
 * root and name joined by two commas, and a whole path leaves the name empty. Network requests are
 * double-quoted and use Arg::json, user-file requests are single-quoted and use Arg::player, so
 * pattern and argument kind have to change together.
 */
#include "core/commands/file_commands.h"

#include "core/commands/player_commands.h"
#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString networkFilesIn(const QString& root, const QString& name) {
  return fill(u"{\"getnetworkfiles\": \"%1,,%2\" }", {Arg::json(root), Arg::json(name)});
}

QString networkFilesAt(const QString& path) {
  return fill(u"{\"getnetworkfiles\": \"%1,,\"}", {Arg::json(path)});
}

QString userFilesIn(const QString& root, const QString& name) {
  return fill(u"{'getuserfiles': '%1,,%2' }", {Arg::player(root), Arg::player(name)});
}

QString userFilesAt(const QString& path) { return fill(u"{'getuserfiles': '%1,,'}", {Arg::player(path)}); }

QString userFilesTop() { return QStringLiteral("{'getuserfiles': ',,' }"); }

// Takes the argument already joined, such as "music,,a.mp3"; nothing here adds the commas.
QString userFilePlayNow(const QString& argument) {
  return keyedText(QStringLiteral("adduserfileplaynow"), argument);
}

QString userFileToNext(const QString& argument) {
  return keyedText(QStringLiteral("adduserfiletonext"), argument);
}

QString userFileToPlaylist(const QString& argument) {
  return keyedText(QStringLiteral("adduserfiletoplaylist"), argument);
}

}  // namespace korvane::cmd
