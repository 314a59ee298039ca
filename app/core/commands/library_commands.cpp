/*
 * Formats item-query filters and collection-item commands as text.
 */
#include "core/commands/library_commands.h"

#include "core/helpers/command_builder.h"

#include <QStringList>

namespace korvane::cmd {

QString artistIdList(const QList<qint64>& ids) {
  QStringList parts;
  parts.reserve(ids.size());
  for (qint64 id : ids) parts.append(QString::number(id));
  return u'[' + parts.join(u", ") + u']';
}

QString getUrlTitle(const QString& key, const QString& url, const QString& title) {
  // The texts sit between double quotes, so JSON escaping is needed; an apostrophe in a title
  // survives, unlike in the single-quoted commands.
  return fill(u"{\"%1\":[[\"%2\",\"%3\"]]}", {Arg::json(key), Arg::json(url), Arg::json(title)});
}

}  // namespace korvane::cmd
