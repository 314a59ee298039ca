/*
 * Holds the rows and tells attached views about each new list with the narrowest signal that fits.
 */
#include "shared/widgets/media_rows_model.h"

#include "shared/widgets/media_row_text.h"

namespace korvane {

MediaRowsModel::MediaRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void MediaRowsModel::setRows(const MediaRows& rows) {
  const qsizetype held = m_rows.size();
  // The size test comes first so that std::equal can't read past the end of a shorter list.
  const bool samePrefix = rows.size() >= held && std::equal(m_rows.begin(), m_rows.end(), rows.begin());
  if (samePrefix && rows.size() == held) {
    if (held > 0) emit dataChanged(index(0), index(int(held) - 1));
    return;
  }
  if (samePrefix) {
    // With 3 rows held and 5 given, rows 3 to 4 are announced; an empty model filling up also
    // counts as an insertion.
    beginInsertRows({}, int(held), int(rows.size()) - 1);
    m_rows = rows;
    endInsertRows();
    return;
  }
  beginResetModel();
  m_rows = rows;
  endResetModel();
}

int MediaRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MediaRowsModel::data(const QModelIndex& index, int role) const {
  const MediaRowPtr row = rowAt(index.row());
  // rowAt yields a null row for an index out of range.
  if (!row) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return row->title();
    case Qt::AccessibleDescriptionRole:
      return printDuration(row->lengthSeconds()) + u' ' + getFileName(row->filePath(), false);
    default:
      return {};
  }
}

}  // namespace korvane
