/*
 * Builds the queue panel's and saved collections' commands. Row and id commands fill single-quoted
 * patterns, while the bulk addition passes whole JSON rows through the encoder.
 */
#include "core/commands/playlist_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString playlistPlayNow(int row) { return fill(u"{'playlistplaynow':%1}", {Arg::number(row)}); }

QString reorderPlaylist(qint64 fileid, int from, int to) {
  // The three numbers travel as one text: file 42 moved from 3 to 0 gives '42_3_0'.
  return fill(u"{'reorderplaylist':'%1_%2_%3'}", {Arg::number(fileid), Arg::number(from), Arg::number(to)});
}

QString removeFromPlaylist(qint64 fileid, int row) {
  return fill(u"{'removefromplaylist':'%1_%2'}", {Arg::number(fileid), Arg::number(row)});
}

QString repeat() { return fill(u"{'send':{'cmd':'repeat'}}", {}); }
QString shuffle() { return fill(u"{'send':{'cmd':'shuffle'}}", {}); }
QString clearPlaylist() { return fill(u"{'send':{'cmd':'clearplaylist'}}", {}); }
QString savePlaylist() { return fill(u"{'send':{'cmd':'saveplaylist'}}", {}); }

QString getCollectionItems(const QString& name) {
  return fill(u"{'getcollectionitems': '%1'}", {Arg::player(name)});
}

QString collectionsAddToList(const QList<Json>& rows, CollectionMode mode) {
  // Made an array from the start, so that an empty list of rows is written as [] and not as null.
  Json items = Json::array();
  for (const Json& row : rows) items.push_back(row);
  Json body = Json::object();
  body["items"] = std::move(items);
  // The enumerator's number is what the player receives, so renumbering CollectionMode would
  // change the command.
  body["clearmode"] = static_cast<int>(mode);
  return dumpJson(Json{{"collectionsaddtolist", std::move(body)}});
}

}  // namespace korvane::cmd
