#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QString>

// The queue panel's commands (single-quoted texts) and the saved collections' commands (the item request
// single-quoted, the bulk additions written by the JSON encoder). The single items of a collection go out
// as pcPlayNow (player_commands) and getUrlTitle's "pcaddtolist" / "pcaddtonext" (library_commands).
namespace korvane::cmd {

[[nodiscard]] QString playlistPlayNow(int row);  // {'playlistplaynow':<row>}
[[nodiscard]] QString reorderPlaylist(qint64 fileid, int from,
                                      int to);                     // {'reorderplaylist':'<id>_<from>_<to>'}
[[nodiscard]] QString removeFromPlaylist(qint64 fileid, int row);  // {'removefromplaylist':'<id>_<row>'}
[[nodiscard]] QString repeat();                                    // {'send':{'cmd':'repeat'}}
[[nodiscard]] QString shuffle();                                   // {'send':{'cmd':'shuffle'}}
[[nodiscard]] QString clearPlaylist();                             // {'send':{'cmd':'clearplaylist'}}
[[nodiscard]] QString savePlaylist();                              // {'send':{'cmd':'saveplaylist'}}

// {'getcollectionitems': '<name>'}: the name as the player wrote it, without its single quotes.
[[nodiscard]] QString getCollectionItems(const QString& name);

// How "collectionsaddtolist" treats the queue: append the rows, or clear it and play the rows instead.
enum class CollectionMode { Append = 0, Replace = 1 };
// {"collectionsaddtolist":{"items":<rows>,"clearmode":<0 or 1>}}, the rows as the player sent them.
[[nodiscard]] QString collectionsAddToList(const QList<Json>& rows, CollectionMode mode);

}  // namespace korvane::cmd
