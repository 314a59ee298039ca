/*
 * Forwards selection changes to the shared row selection and ties search focus to the on-screen
 * keyboard panel through a connection held from construction to onClose().
 */
#include "features/library/library_detail_controller.h"

namespace korvane {

LibraryDetailController::LibraryDetailController() {
  m_focusConnection = searchFocusNode.onChange(this, [this](bool focused) {
    if (focused) isKeyboardOpen.set(false);
  });
}

void LibraryDetailController::toggleSelection(const MediaRowPtr& row) { m_selection.toggle(row); }

void LibraryDetailController::setSelection(MediaRows rows) { m_selection.set(std::move(rows)); }

void LibraryDetailController::clearSelection() { m_selection.clear(); }

// After this, focus changes no longer close the keyboard panel.
void LibraryDetailController::onClose() { QObject::disconnect(m_focusConnection); }

}  // namespace korvane
