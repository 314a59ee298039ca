#include "features/library/library_detail_controller.h"

namespace korvane {

LibraryDetailController::LibraryDetailController() {
  m_focusConnection = searchFocusNode.onChange(this, [this](bool focused) {
    if (focused) isKeyboardOpen.set(false);
  });
}

void LibraryDetailController::toggleSelection(const MediaRowPtr& row) {
  if (!row) return;
  MediaRows& rows = m_selectedItems.edit();
  if (rows.removeOne(row)) {
    m_selectedItems.refresh();
    if (rows.isEmpty()) m_isSelectionMode.set(false);
    return;
  }
  rows.append(row);
  m_selectedItems.refresh();
  m_isSelectionMode.set(true);
}

void LibraryDetailController::setSelection(MediaRows rows) {
  rows.removeAll(nullptr);
  const bool any = !rows.isEmpty();
  m_selectedItems.edit() = std::move(rows);
  m_selectedItems.refresh();
  m_isSelectionMode.set(any);
}

void LibraryDetailController::clearSelection() {
  if (!m_selectedItems.get().isEmpty()) {
    m_selectedItems.edit().clear();
    m_selectedItems.refresh();
  }
  m_isSelectionMode.set(false);
}

void LibraryDetailController::onClose() { QObject::disconnect(m_focusConnection); }

}  // namespace korvane
