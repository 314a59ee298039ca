#include "features/tvshow/channel_rows.h"

namespace korvane::channel_rows {

namespace {

const QString kSeparator = QStringLiteral("%%%");

QString positionText(const Json& row, size_t position) {
  if (position >= row.size()) return {};
  const Json& value = row[position];
  if (value.is_string() || value.is_number()) return textForm(value);
  return {};
}

}  // namespace

std::optional<QStringList> rowOf(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  return QStringList{positionText(value, kLogo), positionText(value, kName), positionText(value, kUrl)};
}

QList<QStringList> rowsOf(const Json& list) {
  QList<QStringList> rows;
  if (!list.is_array()) return rows;
  for (const Json& value : list)
    if (auto row = rowOf(value)) rows.append(*row);
  return rows;
}

QString favoriteEntryOf(const QStringList& row) {
  return row.value(kUrl) + kSeparator + row.value(kName) + kSeparator + row.value(kLogo);
}

std::optional<QStringList> rowOfFavorite(const QString& entry) {
  const QStringList parts = entry.split(kSeparator);
  if (parts.size() < 3) return std::nullopt;
  return QStringList{parts[2], parts[1], parts[0]};
}

QList<NamePiece> highlightPieces(const QString& name, const QString& query) {
  if (query.isEmpty()) return {{name, false}};
  QList<NamePiece> pieces;
  qsizetype from = 0;
  for (qsizetype at = name.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
       at = name.indexOf(query, from, Qt::CaseInsensitive)) {
    if (at > from) pieces.append({name.mid(from, at - from), false});
    pieces.append({name.mid(at, query.size()), true});
    from = at + query.size();
  }
  if (pieces.isEmpty()) return {{name, false}};
  if (from < name.size()) pieces.append({name.mid(from), false});
  return pieces;
}

}  // namespace korvane::channel_rows
