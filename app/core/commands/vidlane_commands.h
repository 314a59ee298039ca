#pragma once

#include "core/helpers/json.h"

#include <QString>

// The online-video commands: the search and next-page requests, the queue and download requests of a
// result row, and the download queue's own.
namespace korvane::cmd {

// {'getytdata': '<text>', 'SearchResultKey':"<key>"}; the text is the cleaned search text.
[[nodiscard]] QString ytSearch(const QString& text, const QString& key);
// {'getytmoredata': '<text>', 'SearchResultKey':"<key>"}
[[nodiscard]] QString ytMore(const QString& text, const QString& key);

// A row value in its text form: a text as it stands, "null" when absent or null, anything else as JSON.
[[nodiscard]] std::string ytText(const Json& row, const char* key);

// {"<key>":{"url":"<url>","title":"<title>","isLive":"1"|"0"}} for "ytplaynow", "ytaddtonext", "ytaddtolist".
[[nodiscard]] QString ytQueue(const char* key, const Json& row, bool live);
// {"ytaddtolist":{"url":"<url>","title":"<title>"}}: one row of a bulk add.
[[nodiscard]] QString ytBulkAdd(const Json& row);
// {"ytkaraoke"|"ytdownload":{"url",…,"thumbnail_url","adminkey","userkey","iskaraoke":1|0,"addtolist":1|0}}
[[nodiscard]] QString ytDownload(const Json& row, const QString& adminKey, const QString& userKey,
                                 bool karaoke);

// {"<key>":{"url":"<file_path>","title":"[Download] <title>"}}: a finished download queued on the player.
[[nodiscard]] QString ytQueueDownloaded(const char* key, const Json& item);
// {"ytwscanceldl":"<video_id>"}
[[nodiscard]] QString ytCancelDownload(const Json& item);
// {"ytpendingreorder":["<video_id>",<index>]}
[[nodiscard]] QString ytPendingReorder(const QString& videoId, int index);

}  // namespace korvane::cmd
