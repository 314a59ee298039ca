#include "core/commands/library_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString artistIdList(const QList<qint64>& ids) { return Arg::numbers(ids).text(); }

QString getUrlTitle(const QString& key, const QString& url, const QString& title) {
  return fill(u"{\"%1\":[[\"%2\",\"%3\"]]}", {Arg::json(key), Arg::json(url), Arg::json(title)});
}

std::optional<qint64> wholeNumber(const QString& text) {
  const qsizetype first = text.startsWith(u'-') ? 1 : 0;
  if (text.size() == first) return std::nullopt;
  for (qsizetype i = first; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
  }
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 pageSizeOf(const QString& setting) { return wholeNumber(setting).value_or(10); }

QString libraryItemsFirstPage(const LibraryQuery& query, const QString& search,
                              const QList<qint64>& artistIds) {
  return fill(
      u"{'getlibraryitemsv207': '%1_%2','q':{'pagesize':%3,'wildcard':'%4', 'order':'%5', 'q_str':'%6', "
      u"'artists':%7}}",
      {Arg::player(query.libid), Arg::player(query.kind), Arg::number(query.pageSize),
       Arg::player(query.method), Arg::player(query.order), Arg::user(search), Arg::numbers(artistIds)});
}

QString artistsOpening(const LibraryQuery& query, const QString& filter) {
  return fill(
      u"{'artists': {'libid': '%1', 'tablename': '%2','pagesize':%3,'wildcard':'%4', 'order':'%5', "
      u"'q_str':'%6'}}",
      {Arg::player(query.libid), Arg::player(query.kind), Arg::number(query.pageSize),
       Arg::player(query.method), Arg::player(query.order), Arg::user(filter)});
}

std::optional<QString> artistsKeyboardSearch(const LibraryQuery& query, const QString& text) {
  const std::optional<qint64> libid = wholeNumber(query.libid);
  if (!libid) return std::nullopt;
  return fill(
      u"{'artists': {'libid': %1, 'tablename': '%2', 'pagesize':%3,'wildcard':'%4', 'order':'%5', "
      u"'q_str':'%6'}}",
      {Arg::number(*libid), Arg::player(query.kind), Arg::number(query.pageSize), Arg::player(query.method),
       Arg::player(query.order), Arg::user(text)});
}

QString libraryItemsNextPage(const LibraryQuery& query, qint64 page, const QString& search,
                             const QList<qint64>& artistIds) {
  return fill(
      u"{'getlibraryitemsv207': '%1_%2','q':{'currentpage':%3, 'pagesize':%4,'wildcard':'%5', "
      u"'order':'%6', 'q_str':'%7', 'artists':%8}}",
      {Arg::player(query.libid), Arg::player(query.kind), Arg::number(page), Arg::number(query.pageSize),
       Arg::player(query.method), Arg::player(query.order), Arg::user(search), Arg::numbers(artistIds)});
}

std::optional<QString> artistsSearch(const LibraryQuery& query, const QString& filter) {
  const std::optional<qint64> libid = wholeNumber(query.libid);
  if (!libid) return std::nullopt;
  return fill(
      u"{'artists': {'libid': %1, 'tablename': '%2', 'pagesize':%3, 'wildcard':'%4', 'order':'%5', "
      u"'q_str':'%6'}}",
      {Arg::number(*libid), Arg::player(query.kind), Arg::number(query.pageSize), Arg::player(query.method),
       Arg::player(query.order), Arg::user(filter)});
}

std::optional<QString> artistsNextPage(const LibraryQuery& query, qint64 page, const QString& filter) {
  const std::optional<qint64> libid = wholeNumber(query.libid);
  if (!libid) return std::nullopt;
  return fill(
      u"{'artists': {'libid': %1, 'tablename': '%2', 'currentpage':%3, 'pagesize':%4, 'wildcard':'%5', "
      u"'order':'%6', 'q_str':'%7'}}",
      {Arg::number(*libid), Arg::player(query.kind), Arg::number(page), Arg::number(query.pageSize),
       Arg::player(query.method), Arg::player(query.order), Arg::user(filter)});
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
  return fill(
      u"\n                {\"dbremovefiles\": {\n\n"
      u"                                        \"data\": [\"%1\"],\n\n"
      u"                                        \"delete_physical\": %2\n\n"
      u"                                        }\n\n"
      u"                  }",
      {Arg::json(key), Arg::number(deletePhysical ? 1 : 0)});
}

}  // namespace korvane::cmd
