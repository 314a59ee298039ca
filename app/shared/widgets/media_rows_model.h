#pragma once

#include "data/models/media_row.h"

#include <QAbstractListModel>

namespace korvane {

// The rows a media list shows, as an item model for a virtualised view. A new list that only adds rows
// after the ones held is announced as an insertion (the view keeps its place); the same rows again as a
// change of their data; anything else as a reset.
class MediaRowsModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit MediaRowsModel(QObject* parent = nullptr);

  void setRows(const MediaRows& rows);
  [[nodiscard]] const MediaRows& rows() const { return m_rows; }
  [[nodiscard]] MediaRowPtr rowAt(int row) const { return m_rows.value(row); }

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

 private:
  MediaRows m_rows;
};

}  // namespace korvane
