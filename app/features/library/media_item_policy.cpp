/*
 * Fills in the rules by which one shared media list serves both the library page and the
 * favourites page. The policies keep plain addresses of the controllers' observables, so the
 * controllers must outlive the lists that use them; only the selection and key callbacks check
 * that their controller still exists.
 */
#include "features/library/media_item_policy.h"

#include "core/helpers/timings.h"
#include "data/server_data_controller.h"
#include "features/favorite/favorite_controller.h"
#include "features/library/library_detail_controller.h"

#include <QPointer>

namespace korvane {

MediaItemPolicy libraryItemsPolicy(ServerDataController& data, LibraryDetailController& library,
                                   std::function<void()> research) {
  MediaItemPolicy p;
  p.listName = QStringLiteral("Library items");
  p.source = &data.libraryItems;
  QPointer<LibraryDetailController> owner(&library);
  p.state = {&library.selectedItems, &library.isSelectionMode, &library.highlightIndex,
             &library.isShowFileName, [owner](const MediaRowPtr& row) {
               if (owner) owner->toggleSelection(row);
             }};
  // The open library's type is read at each call, not when the policy is made: id "42" in a
  // library of type "movies" gives "42_movies".
  p.itemKey = [owner](const MediaRow& row) {
    return row.id() + u'_' + (owner ? owner->libraryType() : QString());
  };
  p.tapTakesTextFocus = true;
  // Read once here; a later change of the timings does not reach this policy.
  p.menuDelayMs = Timings::current().itemMenuDelayMs;
  p.deviceFocus = DeviceFocus::TextFieldLosesIt;
  p.allowsRemoval = true;
  p.research = std::move(research);
  return p;
}

MediaItemPolicy favoriteItemsPolicy(ServerDataController& data, FavoriteController& favorites,
                                    bool gridCards) {
  MediaItemPolicy p;
  p.listName = QStringLiteral("Favorites");
  p.source = &data.favoriteItems;
  QPointer<FavoriteController> owner(&favorites);
  p.state = {&favorites.selectedItems, &favorites.isSelectionMode, &favorites.highlightIndex,
             &favorites.isShowFileName, [owner](const MediaRowPtr& row) {
               if (owner) owner->toggleSelection(row);
             }};
  p.itemKey = [](const MediaRow& row) { return row.id(); };
  // The favourites page takes the focus away on any touch itself.
  p.tapTakesTextFocus = false;
  // At 0 the menu opens within the tap itself, with no timer.
  p.menuDelayMs = 0;
  p.deviceFocus = gridCards ? DeviceFocus::Unchanged : DeviceFocus::FreshTarget;
  p.allowsRemoval = false;
  return p;
}

}  // namespace korvane
