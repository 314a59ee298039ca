#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The search rules of the settings page: what a query keeps and which pieces of a label it marks.
namespace korvane::settings_search {

// The query as the search input gives it: leading and trailing white space removed.
[[nodiscard]] QString normalised(const QString& typed);

// True when the query is empty or, both lower-cased, a plain substring of text.
[[nodiscard]] bool contains(const QString& text, const QString& query);

// One piece of a label: marked pieces are the matches, cut from the text as written.
struct Piece {
  QString text;
  bool marked = false;
  bool operator==(const Piece&) const = default;
};

// The label cut into pieces around the matches of the query, found left to right without overlap, both
// sides lower-cased. No query or no match: the whole text as one plain piece.
[[nodiscard]] QList<Piece> pieces(const QString& text, const QString& query);

// The pieces as rich text for a label: every piece HTML-escaped, the matches white and bold. Empty when
// nothing matches (the label then shows the text as plain text).
[[nodiscard]] QString markedHtml(const QString& text, const QString& query);

}  // namespace korvane::settings_search
