#pragma once

#include "core/helpers/observable.h"
#include "data/models/media_row.h"

#include <QString>

#include <functional>

namespace korvane {

class FavoriteController;
class LibraryDetailController;
class ServerDataController;

// The state controller of the page a media list sits on, as its rows use it: the multi-selection, the
// highlighted row and the path switch.
struct MediaPageState {
  const Observable<MediaRows>* selectedItems = nullptr;
  const Observable<bool>* isSelectionMode = nullptr;
  Observable<int>* highlightIndex = nullptr;
  Observable<bool>* isShowFileName = nullptr;
  std::function<void(const MediaRowPtr&)> toggleSelection;
};

// Where the keyboard focus goes before "Play on Device" hands a row to the device player.
enum class DeviceFocus {
  TextFieldLosesIt,  // the search field (and any other text field) loses it
  FreshTarget,       // it moves to an empty target of the list, which closes any keyboard
  Unchanged,
};

// What tells the two media lists apart: where the rows come from and whose state they work on, how a row
// is named in commands, how a tap opens the menu, where the focus goes, and whether rows can be removed
// from the player's database. The library page and the favourites page each give one.
struct MediaItemPolicy {
  QString listName;  // the accessible name of the list
  const Observable<MediaRows>* source = nullptr;
  MediaPageState state;
  std::function<QString(const MediaRow& row)> itemKey;
  bool tapTakesTextFocus = true;  // a tap first takes the focus away from the text fields
  int menuDelayMs = 0;            // after a tap has highlighted the row, the menu opens this much later
  DeviceFocus deviceFocus = DeviceFocus::TextFieldLosesIt;
  bool allowsRemoval = false;
  // The page's search, run with its present text after a removal (library page only).
  std::function<void()> research;
};

// The library page's rows: libraryItems, keyed "<id>_<kind of the open library>", the menu 200 ms after a
// tap, removal offered.
[[nodiscard]] MediaItemPolicy libraryItemsPolicy(ServerDataController& data, LibraryDetailController& library,
                                                 std::function<void()> research);
// The favourites page's rows: favoriteItems, keyed by their own position 0, the menu at once, no removal.
[[nodiscard]] MediaItemPolicy favoriteItemsPolicy(ServerDataController& data, FavoriteController& favorites,
                                                  bool gridCards);

}  // namespace korvane
