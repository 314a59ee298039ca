/*
 * Builds the library and artist queries from a LibraryQuery, plus the url-and-title command of
 * collection items. wholeNumber is the gate for settings and ids that arrive as text: pageSizeOf
 * falls back to 10 on its refusal, while artistsKeyboardSearch gives no command at all.
 */
#include "core/commands/library_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString artistIdList(const QList<qint64>& ids) { return Arg::numbers(ids).text(); }

QString getUrlTitle(const QString& key, const QString& url, const QString& title) {
  return fill(u"{\"%1\":[[\"%2\",\"%3\"]]}", {Arg::json(key), Arg::json(url), Arg::json(title)});
}

std::optional<qint64> wholeNumber(const QString& text) {
  const qsizetype first = text.startsWith(u'-') ? 1 : 0;
  // Refuses both the empty text and a lone minus sign, where no digit follows.
  if (text.size() == first) return std::nullopt;
  // Needed ahead of toLongLong, which would also accept surrounding blanks and a plus sign.
  for (qsizetype i = first; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
  }
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  // Digits alone are not enough: "99999999999999999999" passes the loop but overflows 64 bits, so
  // ok is false and the result is none.
  return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 pageSizeOf(const QString& setting) { return wholeNumber(setting).value_or(10); }

QString libraryItemsFirstPage(const LibraryQuery& query, const QString& search,
                              const QList<qint64>& artistIds) {
  // Id and kind share one text, so id 5 and kind "x" give '5_x'. The artist list stands unquoted
  // and brings its own brackets.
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
  // The id goes out without quotes here, so it must be a number; artistsOpening quotes it and
  // takes any text.
  if (!libid) return std::nullopt;
  return fill(
      u"{'artists': {'libid': %1, 'tablename': '%2', 'pagesize':%3,'wildcard':'%4', 'order':'%5', "
      u"'q_str':'%6'}}",
      {Arg::number(*libid), Arg::player(query.kind), Arg::number(query.pageSize), Arg::player(query.method),
       Arg::player(query.order), Arg::user(text)});
}

}  // namespace korvane::cmd
