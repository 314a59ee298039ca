/*
 * Keeps one media row as the positional JSON list it arrived in and converts fields to typed
 * values on each call. fromJson checks the list and builds the row. The getters other than
 * extraLine read through at(), which treats a short list and a null field alike, so a missing
 * field gives empty, 0 or false. setFavorite changes the list in place, so every holder of the
 * shared row sees it.
 */
#include "data/models/media_row.h"

namespace korvane {

std::shared_ptr<MediaRow> MediaRow::fromJson(const Json& fields, QString* error) {
  if (!fields.is_array()) {
    if (error) *error = QStringLiteral("a media row must be a list");
    return nullptr;
  }
  if (fields.size() > 1 && !fields[1].is_null() && !fields[1].is_string()) {
    if (error) *error = QStringLiteral("the title of a media row must be a text");
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it. An empty list is accepted
  // too.
  return std::shared_ptr<MediaRow>(new MediaRow(fields));
}

const Json* MediaRow::at(size_t position) const {
  if (position >= m_fields.size() || m_fields[position].is_null()) return nullptr;
  return &m_fields[position];
}

QString MediaRow::id() const {
  const Json* v = at(0);
  return v ? textForm(*v) : QString();
}

QString MediaRow::title() const {
  const Json* v = at(1);
  return v && v->is_string() ? toQString(v->get<std::string>()) : QString();
}

qint64 MediaRow::lengthSeconds() const {
  const Json* v = at(2);
  if (!v) return 0;
  if (v->is_number_integer()) return v->get<qint64>();
  if (v->is_number_float()) {
    const double d = v->get<double>();
    // The bounds keep the cast inside the qint64 range; NaN fails both comparisons and gives 0.
    // The fraction is cut off, so 12.9 becomes 12.
    return d >= -9.0e15 && d <= 9.0e15 ? qint64(d) : 0;
  }
  return 0;
}

QString MediaRow::filePath() const {
  const Json* v = at(3);
  return v ? textForm(*v) : QString();
}

QString MediaRow::thumbnail() const {
  const Json* v = at(4);
  return v && v->is_string() ? toQString(v->get<std::string>()) : QString();
}

QString MediaRow::info(int which) const {
  // Position 6 is skipped because it holds the favourite flag: info(1) reads position 7.
  static constexpr size_t kPositions[] = {5, 7, 8};
  if (which < 0 || which > 2) return {};
  const Json* v = at(kPositions[which]);
  return v ? textForm(*v) : QString();
}

bool MediaRow::isFavorite() const {
  const Json* v = at(6);
  if (!v) return false;
  if (v->is_number()) return v->get<double>() != 0.0;
  if (v->is_boolean()) return v->get<bool>();
  return true;
}

// A row with 3 fields first gets nulls at positions 3 to 6, then position 6 is overwritten. The
// nulls still read as absent.
void MediaRow::setFavorite(bool favorite) {
  while (m_fields.size() < 7) m_fields.push_back(nullptr);
  m_fields[6] = favorite ? 1 : 0;
}

std::optional<QString> MediaRow::extraLine() const {
  // Goes by the list's size and not through at(), so a null at position 9 still counts as present.
  if (m_fields.size() <= 9) return std::nullopt;
  return textForm(m_fields[9]);
}

}  // namespace korvane
