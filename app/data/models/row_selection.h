#pragma once

#include "core/helpers/observable.h"
#include "data/models/media_row.h"

namespace korvane {

// A multi-selection of media rows (the very row objects the lists hold) and its selection mode, which ends
// by itself when the selection becomes empty. Shared by the library and favourites pages' controllers.
class RowSelection final {
 public:
  const Observable<MediaRows>& selectedItems = m_selectedItems;
  const Observable<bool>& isSelectionMode = m_isSelectionMode;

  // Adds the row, or removes it when it is selected already.
  void toggle(const MediaRowPtr& row);
  void set(MediaRows rows);
  void clear();

 private:
  Observable<MediaRows> m_selectedItems;
  Observable<bool> m_isSelectionMode{false};
};

}  // namespace korvane
