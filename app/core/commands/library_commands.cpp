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
  return fill(u"{\"%1\":[[\"%2\",\"%3\"]]}", {Arg::json(key), Arg::json(url), Arg::json(title)});
}

QString addToAndPlay(const QString& key) { return fill(u"{'addtoandplay':'%1'}", {Arg::player(key)}); }

QString addToNext(const QString& key) { return fill(u"{'addtonext':'%1'}", {Arg::player(key)}); }

QString addToList(const QString& key) { return fill(u"{'addtolist':'%1'}", {Arg::player(key)}); }

QString toggleFavorite(const QString& key, bool favorite) {
  return fill(u"{'togglefavorite':'%1_%2'}", {Arg::player(key), Arg::number(favorite ? 1 : 0)});
}

QString multiAddToPlaylist(const QStringList& keys) {
  return fill(u"{'maddtlist': [%1]}", {Arg::jsonStrings(keys)});
}

QString addToListByArtist(const QString& kind, const QList<qint64>& artistIds) {
  return fill(u"{'addtolistbyartist': {'tablename': '%1', 'artists': %2}}",
              {Arg::player(kind), Arg::numbers(artistIds)});
}

QString removeFileFromDb(const QString& key, bool deletePhysical) {
  // 16 spaces before the outer brace, 40 before each member and the inner closing brace, 18 before the
  // outer closing brace.
  return fill(u"\n                {\"dbremovefiles\": {\n\n"
              u"                                        \"data\": [\"%1\"],\n\n"
              u"                                        \"delete_physical\": %2\n\n"
              u"                                        }\n\n"
              u"                  }",
              {Arg::json(key), Arg::number(deletePhysical ? 1 : 0)});
}

}  // namespace korvane::cmd
