#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The player's channel rows [logo address, channel name, stream address] and the stored favourite entry
// "<stream address>%%%<channel name>%%%<logo address>" made from one.
namespace korvane::channel_rows {

inline constexpr int kLogo = 0;
inline constexpr int kName = 1;
inline constexpr int kUrl = 2;

// A row as three texts: a missing or non-text position reads "" (a number reads as its text); nothing
// when the value is no list at all.
[[nodiscard]] std::optional<QStringList> rowOf(const Json& value);
// The rows of a list (values that are no list left out); none for a value that is no list.
[[nodiscard]] QList<QStringList> rowsOf(const Json& list);

[[nodiscard]] QString favoriteEntryOf(const QStringList& row);
// The row of a stored entry (parts after the third ignored); nothing for fewer than three parts.
[[nodiscard]] std::optional<QStringList> rowOfFavorite(const QString& entry);

// The pieces of a name around the matches of a query, left to right without overlap, found without
// regard to letter case in the name as written (so the pieces are always cut from the name itself).
struct NamePiece {
  QString text;
  bool marked = false;
  bool operator==(const NamePiece&) const = default;
};
[[nodiscard]] QList<NamePiece> highlightPieces(const QString& name, const QString& query);

}  // namespace korvane::channel_rows
