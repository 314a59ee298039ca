/*
 * Forwards selection changes to the shared row selection, whose observables the class exposes, so
 * no second copy needs syncing.
 */
#include "features/favorite/favorite_controller.h"

namespace korvane {

void FavoriteController::toggleSelection(const MediaRowPtr& row) { m_selection.toggle(row); }

void FavoriteController::setSelection(MediaRows rows) { m_selection.set(std::move(rows)); }

void FavoriteController::clearSelection() { m_selection.clear(); }

}  // namespace korvane
