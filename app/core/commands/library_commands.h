#pragma once

#include <QList>
#include <QString>

namespace korvane::cmd {

// The artist filter of the item queries: the ids as a bracketed, comma-and-space separated list, "[3, 17]";
// "[]" when there are none.
[[nodiscard]] QString artistIdList(const QList<qint64>& ids);

// A collection-item command ("pcaddtolist", "pcaddtonext"): the JSON text of an object whose one member,
// named by key, holds one array of two texts, the url and then the title.
[[nodiscard]] QString getUrlTitle(const QString& key, const QString& url, const QString& title);

}  // namespace korvane::cmd
