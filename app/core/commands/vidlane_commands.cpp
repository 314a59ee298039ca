/*
 * Builds the search, queue and download commands for online videos. ytText reads the members of a
 * result row or download item as text, and the builders put these texts into an object that the
 * JSON encoder writes. Only the two search requests are filled patterns, with the text in single
 * quotes and the key in double quotes.
 */
#include "core/commands/vidlane_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

// The cleaned search text can hold no quote or backslash; the quote rule still applies to it.
QString ytSearch(const QString& text, const QString& key) {
  return fill(u"{'getytdata': '%1', 'SearchResultKey':\"%2\"}", {Arg::user(text), Arg::json(key)});
}

QString ytMore(const QString& text, const QString& key) {
  return fill(u"{'getytmoredata': '%1', 'SearchResultKey':\"%2\"}", {Arg::user(text), Arg::json(key)});
}

// Always yields a text: a row that is not an object, or lacks the member, gives the word "null".
// The builders therefore send "null" for a missing title and do not fail.
std::string ytText(const Json& row, const char* key) {
  if (!row.is_object()) return "null";
  const auto it = row.find(key);
  if (it == row.end()) return "null";
  return textForm(*it).toStdString();
}

QString ytQueue(const char* key, const Json& row, bool live) {
  Json command = Json::object();
  // The live mark is the text "1" or "0", whereas ytDownload writes its flags as numbers.
  command[key] =
      Json{{"url", ytText(row, "url")}, {"title", ytText(row, "title")}, {"isLive", live ? "1" : "0"}};
  return dumpJson(command);
}

QString ytBulkAdd(const Json& row) {
  return dumpJson(Json{{"ytaddtolist", Json{{"url", ytText(row, "url")}, {"title", ytText(row, "title")}}}});
}

QString ytDownload(const Json& row, const QString& adminKey, const QString& userKey, bool karaoke) {
  Json command = Json::object();
  // One flag decides three things: the command name, "iskaraoke" and "addtolist". The row's
  // "durationtxt" and "thumbnail" go out under other names, "duration" and "thumbnail_url".
  command[karaoke ? "ytkaraoke" : "ytdownload"] = Json{{"url", ytText(row, "url")},
                                                       {"title", ytText(row, "title")},
                                                       {"duration", ytText(row, "durationtxt")},
                                                       {"thumbnail_url", ytText(row, "thumbnail")},
                                                       {"adminkey", adminKey.toStdString()},
                                                       {"userkey", userKey.toStdString()},
                                                       {"iskaraoke", karaoke ? 1 : 0},
                                                       {"addtolist", karaoke ? 1 : 0}};
  return dumpJson(command);
}

QString ytQueueDownloaded(const char* key, const Json& item) {
  Json command = Json::object();
  // A downloaded item has its file path sent as the url. The title "Song" becomes "[Download]
  // Song".
  command[key] = Json{{"url", ytText(item, "file_path")}, {"title", "[Download] " + ytText(item, "title")}};
  return dumpJson(command);
}

QString ytCancelDownload(const Json& item) {
  return dumpJson(Json{{"ytwscanceldl", ytText(item, "video_id")}});
}

QString ytPendingReorder(const QString& videoId, int index) {
  // Id and position share one array, the id as text and the position as a number: "abc" and 2 give
  // ["abc",2].
  return dumpJson(Json{{"ytpendingreorder", Json::array({videoId.toStdString(), index})}});
}

}  // namespace korvane::cmd
