#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/media_row.h"
#include "data/models/row_selection.h"
#include "features/library/next_page_gate.h"

#include <QMetaObject>
#include <QString>

namespace korvane {

// View state the media pages share: the open library, its search and layout, the multi-selection, the
// highlighted row and what the device player is to play.
class LibraryDetailController final : public Controller {
  Q_OBJECT
  RowSelection m_selection;  // first: the public references below point into it

 public:
  LibraryDetailController();

  Observable<QString> libraryId{QStringLiteral("-1")};
  Observable<QString> libraryName;
  // "video" or "audio", as item keys and queries use it.
  Observable<QString> libraryType;
  Observable<bool> isShowFileName{false};
  // The device player's item: the media id as text, or "network" for a network-drive file.
  Observable<QString> playId;
  Observable<QString> playTitle;
  Observable<QString> playNetworkFile;
  Observable<QString> playFilePath;
  TextValue searchController;
  Observable<bool> isKeyboardOpen{false};
  Observable<bool> isGridView{false};
  // The row drawn highlighted while its item menu is open; -1 for none.
  Observable<int> highlightIndex{-1};
  const Observable<MediaRows>& selectedItems = m_selection.selectedItems;
  const Observable<bool>& isSelectionMode = m_selection.isSelectionMode;
  // True while the library search field has the focus (the field writes it); gaining the focus closes the
  // on-screen keyboard panel, so the two keyboards are never up together.
  Observable<bool> searchFocusNode{false};
  // Page of the two-page switcher of the library detail page (0 library detail, 1 artists).
  Observable<int> pageController{0};

  // Removes the row when the selection holds this very row (selection mode ends with the last one),
  // otherwise appends it and turns selection mode on.
  void toggleSelection(const MediaRowPtr& row);
  // The selection becomes rows; selection mode is on while it is not empty.
  void setSelection(MediaRows rows);
  void clearSelection();

  // The next-page requests of the library items and artists pages (they share one loading flag).
  [[nodiscard]] NextPageGate& nextPageGate() { return m_nextPageGate; }

  void onClose() override;

 private:
  QMetaObject::Connection m_focusConnection;
  NextPageGate m_nextPageGate;
};

}  // namespace korvane
