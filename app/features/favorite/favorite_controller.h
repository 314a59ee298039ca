#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/media_row.h"
#include "data/models/row_selection.h"

namespace korvane {

// View state of the favourites page: its multi-selection, highlighted row and layout switches. "Play on
// Device" on a favourite uses the play values of LibraryDetailController.
class FavoriteController final : public Controller {
  Q_OBJECT
  RowSelection m_selection;  // first: the public references below point into it

 public:
  const Observable<MediaRows>& selectedItems = m_selection.selectedItems;
  const Observable<bool>& isSelectionMode = m_selection.isSelectionMode;
  Observable<int> highlightIndex{-1};
  Observable<bool> isShowFileName{false};
  Observable<bool> isGridView{false};

  // As LibraryDetailController::toggleSelection, for favourite rows.
  void toggleSelection(const MediaRowPtr& row);
  void setSelection(MediaRows rows);
  void clearSelection();

 private:
};

}  // namespace korvane
