#pragma once

#include "features/tvshow/channel_rows.h"

#include <QColor>
#include <QWidget>

namespace korvane {

// One line of a channel or group name with the matches of the search drawn bold in the accent and the
// rest light grey, painted piece by piece as plain text and cut with an ellipsis when too long.
class HighlightedName final : public QWidget {
  Q_OBJECT
 public:
  HighlightedName(const QString& name, const QColor& accent, int pixelSize = 13, QWidget* parent = nullptr);

  void setQuery(const QString& query);
  [[nodiscard]] const QString& name() const { return m_name; }
  [[nodiscard]] const QList<channel_rows::NamePiece>& pieces() const { return m_pieces; }
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_name;
  QString m_query;
  QColor m_accent;
  QList<channel_rows::NamePiece> m_pieces;
};

}  // namespace korvane
