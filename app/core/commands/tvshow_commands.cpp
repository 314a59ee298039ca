/*
 * Builds the channel requests. The three item requests carry file, group and search in the same
 * order and differ in the blanks between them; the search and the file step leave the group empty.
 */
#include "core/commands/tvshow_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString getTvShowItems(const QString& fileName, const QString& group, const QString& searchText) {
  return fill(u"{'gettvshowitemsv3':['%1', '%2', '%3']}",
              {Arg::player(fileName), Arg::player(group), Arg::user(searchText)});
}

QString tvShowSearch(const QString& fileName, const QString& searchText) {
  return fill(u"{'gettvshowitemsv3': ['%1', '', '%2']}", {Arg::player(fileName), Arg::user(searchText)});
}

QString tvShowFileStep(const QString& fileName, const QString& searchText) {
  return fill(u"{'gettvshowitemsv3': ['%1','', '%2']}", {Arg::player(fileName), Arg::user(searchText)});
}

QString tvShowFiles() { return QStringLiteral("{'gettvshowfiles': ''}"); }

}  // namespace korvane::cmd
