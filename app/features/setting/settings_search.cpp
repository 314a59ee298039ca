#include "features/setting/settings_search.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"

namespace korvane::settings_search {

QString normalised(const QString& typed) { return typed.trimmed(); }

bool contains(const QString& text, const QString& query) {
  return query.isEmpty() || text.toLower().contains(query.toLower());
}

QList<Piece> pieces(const QString& text, const QString& query) {
  if (query.isEmpty()) return {{text, false}};
  const QString lowerText = text.toLower();
  const QString lowerQuery = query.toLower();
  // Lower-casing keeps the length of every text the settings page shows; where it would not, the marks
  // could not be cut from the text as written, so the label stays unmarked.
  if (lowerText.size() != text.size() || lowerQuery.isEmpty()) return {{text, false}};
  QList<Piece> out;
  qsizetype from = 0;
  for (qsizetype at = lowerText.indexOf(lowerQuery); at >= 0; at = lowerText.indexOf(lowerQuery, from)) {
    if (at > from) out.append({text.mid(from, at - from), false});
    out.append({text.mid(at, lowerQuery.size()), true});
    from = at + lowerQuery.size();
  }
  if (out.isEmpty()) return {{text, false}};
  if (from < text.size()) out.append({text.mid(from), false});
  return out;
}

QString markedHtml(const QString& text, const QString& query) {
  const QList<Piece> parts = pieces(text, query);
  if (parts.size() == 1 && !parts.front().marked) return {};
  QString html;
  for (const Piece& piece : parts) {
    const QString escaped = piece.text.toHtmlEscaped();
    html += piece.marked ? QStringLiteral("<span style=\"color:%1; font-weight:700;\">%2</span>")
                               .arg(theme::css::colour(theme::colour(theme::kWhite)), escaped)
                         : escaped;
  }
  // Rich text collapses runs of blanks; the label keeps them as typed.
  return QStringLiteral("<span style=\"white-space:pre;\">%1</span>").arg(html);
}

}  // namespace korvane::settings_search
