#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korvane::cmd {

// The artist filter of the item queries: the ids as a bracketed, comma-and-space separated list, "[3, 17]";
// "[]" when there are none.
[[nodiscard]] QString artistIdList(const QList<qint64>& ids);

// A collection-item command ("pcaddtolist", "pcaddtonext"): the JSON text of an object whose one member,
// named by key, holds one array of two texts, the url and then the title.
[[nodiscard]] QString getUrlTitle(const QString& key, const QString& url, const QString& title);

// The text as a whole number (digits, optionally after a minus sign); none for anything else.
[[nodiscard]] std::optional<qint64> wholeNumber(const QString& text);

// The rows per page that a query asks for: the setting as a whole number, 10 when it is none.
[[nodiscard]] qint64 pageSizeOf(const QString& setting);

// The library a query is about and how it asks (id and kind as the player wrote them).
struct LibraryQuery {
  QString libid;
  QString kind;
  qint64 pageSize = 10;
  QString method;  // "start", "contain" or "end"
  QString order;   // "ASC"
};

// The first page of a library's items: "{'getlibraryitemsv207': '<libid>_<kind>','q':{'pagesize':<size>,
// 'wildcard':'<method>', 'order':'<order>', 'q_str':'<search>', 'artists':[<ids>]}}". search is typed text.
[[nodiscard]] QString libraryItemsFirstPage(const LibraryQuery& query, const QString& search,
                                            const QList<qint64>& artistIds);

// The artists of a library as a library is opened (the id in quotes): "{'artists': {'libid': '<libid>',
// 'tablename': '<kind>','pagesize':<size>,'wildcard':'<method>', 'order':'<order>', 'q_str':'<filter>'}}".
[[nodiscard]] QString artistsOpening(const LibraryQuery& query, const QString& filter);

// The artist search of the on-screen keyboard (the id unquoted): "{'artists': {'libid': <libid>,
// 'tablename': '<kind>', 'pagesize':<size>,'wildcard':'<method>', 'order':'<order>', 'q_str':'<text>'}}".
// None when the library id is not a whole number.
[[nodiscard]] std::optional<QString> artistsKeyboardSearch(const LibraryQuery& query, const QString& text);

}  // namespace korvane::cmd
