#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvane::cmd {

// The artist filter of the item queries: the ids as a bracketed, comma-and-space separated list, "[3, 17]";
// "[]" when there are none.
[[nodiscard]] QString artistIdList(const QList<qint64>& ids);

// A collection-item command ("pcaddtolist", "pcaddtonext"): the JSON text of an object whose one member,
// named by key, holds one array of two texts, the url and then the title.
[[nodiscard]] QString getUrlTitle(const QString& key, const QString& url, const QString& title);

// ---- commands of a media item and of a selection; key is the item key ("<id>_<kind>", or a favourite's
// own key) as the player wrote its parts --------------------------------------------------------------------

[[nodiscard]] QString addToAndPlay(const QString& key);  // {'addtoandplay':'<key>'}
[[nodiscard]] QString addToNext(const QString& key);     // {'addtonext':'<key>'}
[[nodiscard]] QString addToList(const QString& key);     // {'addtolist':'<key>'}
// {'togglefavorite':'<key>_<1 or 0>'}
[[nodiscard]] QString toggleFavorite(const QString& key, bool favorite);
// {'maddtlist': ["<key>","<key>"]}: each key between double quotes, escaped as JSON, joined by ",".
[[nodiscard]] QString multiAddToPlaylist(const QStringList& keys);
// {'addtolistbyartist': {'tablename': '<kind>', 'artists': [<ids>]}}
[[nodiscard]] QString addToListByArtist(const QString& kind, const QList<qint64>& artistIds);
// The removal from the player's database, JSON laid out exactly as the player expects it (line feeds and
// runs of spaces included): "dbremovefiles" with "data" (the one key) and "delete_physical" (1 or 0).
[[nodiscard]] QString removeFileFromDb(const QString& key, bool deletePhysical);

}  // namespace korvane::cmd
