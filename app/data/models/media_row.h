#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace korvane {

// One library item or favourite as the player sends it: a positional list (0 id or favourite key, 1 title,
// 2 length in seconds, 3 file path, 4 thumbnail (0 or Base64 text), 5/7/8 info values, 6 favourite flag,
// 9 an optional extra line). Lists and selections share the very same row object.
class MediaRow final {
 public:
  // A row from the player's list; nullptr (and the reason in *error) when it is not a list or its title
  // is present but not a text.
  static std::shared_ptr<MediaRow> fromJson(const Json& fields, QString* error = nullptr);

  [[nodiscard]] const Json& fields() const { return m_fields; }

  // Position 0 in its text form (numbers as written).
  [[nodiscard]] QString id() const;
  [[nodiscard]] QString title() const;
  [[nodiscard]] qint64 lengthSeconds() const;
  [[nodiscard]] QString filePath() const;
  // The Base64 image text; empty when the row has none.
  [[nodiscard]] QString thumbnail() const;
  // Positions 5, 7 and 8 in their text form (empty when absent).
  [[nodiscard]] QString info(int which) const;
  [[nodiscard]] bool isFavorite() const;
  // Writes position 6 (1 or 0) for immediate feedback before the player answers.
  void setFavorite(bool favorite);
  // Position 9, present only when the row has more than 9 fields.
  [[nodiscard]] std::optional<QString> extraLine() const;

 private:
  explicit MediaRow(Json fields) : m_fields(std::move(fields)) {}
  [[nodiscard]] const Json* at(size_t position) const;
  Json m_fields;
};

using MediaRowPtr = std::shared_ptr<MediaRow>;
using MediaRows = QList<MediaRowPtr>;

}  // namespace korvane
