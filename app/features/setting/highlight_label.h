#pragma once

#include "shared/theme/palette.h"

#include <QColor>
#include <QLabel>

namespace korvane {

// A one-line label of the settings page that marks the matches of the search query: each match white and
// bold on a small rounded box filled with the accent at 25% and outlined with it at 40%. Without a match
// it is a plain-text label; with one, its rich text is built from HTML-escaped pieces only.
class HighlightLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit HighlightLabel(const QString& text, QWidget* parent = nullptr);

  void setSourceText(const QString& text);
  [[nodiscard]] const QString& sourceText() const { return m_source; }
  void setQuery(const QString& query);
  void setAccent(const QColor& accent);
  // Semi-bold (a selected entry) or regular.
  void setEmphasised(bool emphasised);

  // How many pieces are marked now.
  [[nodiscard]] int markedCount() const { return m_marked; }

  // Narrower than its text when the row is: the text then ends with an ellipsis.
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void apply();

  QString m_source;
  QString m_query;
  QColor m_accent = theme::colour(theme::kDefaultAccent);
  int m_marked = 0;
};

}  // namespace korvane
