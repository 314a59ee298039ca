#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/media_row.h"

namespace korvane {

// View state of the favourites page: its multi-selection, highlighted row and layout switches. "Play on
// Device" on a favourite uses the play values of LibraryDetailController.
class FavoriteController final : public Controller {
  Q_OBJECT
 public:
  const Observable<MediaRows>& selectedItems = m_selectedItems;
  const Observable<bool>& isSelectionMode = m_isSelectionMode;
  Observable<int> highlightIndex{-1};
  Observable<bool> isShowFileName{false};
  Observable<bool> isGridView{false};

  // As LibraryDetailController::toggleSelection, for favourite rows.
  void toggleSelection(const MediaRowPtr& row);
  void setSelection(MediaRows rows);
  void clearSelection();

 private:
  Observable<MediaRows> m_selectedItems;
  Observable<bool> m_isSelectionMode{false};
};

}  // namespace korvane
