/*
 * Changes the selected rows and the selection mode together, updating the rows first and the mode
 * after them.
 */
#include "data/models/row_selection.h"

namespace korvane {

void RowSelection::toggle(const MediaRowPtr& row) {
  if (!row) return;
  MediaRows& rows = m_selectedItems.edit();
  // Compares shared pointers, so only the same row object matches, not another row with equal
  // fields.
  if (rows.removeOne(row)) {
    m_selectedItems.refresh();
    if (rows.isEmpty()) m_isSelectionMode.set(false);
    return;
  }
  rows.append(row);
  m_selectedItems.refresh();
  m_isSelectionMode.set(true);
}

void RowSelection::set(MediaRows rows) {
  rows.removeAll(nullptr);
  // Must be taken before the move below, after which rows no longer has a known content.
  const bool any = !rows.isEmpty();
  m_selectedItems.edit() = std::move(rows);
  m_selectedItems.refresh();
  m_isSelectionMode.set(any);
}

void RowSelection::clear() {
  if (!m_selectedItems.get().isEmpty()) {
    m_selectedItems.edit().clear();
    m_selectedItems.refresh();
  }
  m_isSelectionMode.set(false);
}

}  // namespace korvane
