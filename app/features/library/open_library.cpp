/*
 * Turns a library row into two commands, one for its items and one for its artists, and moves the
 * shell to the detail page. openLibrary() builds one query from the stored settings and uses it
 * for both commands, so they agree on page size, order and search method. The row's id also
 * selects the artist filter, which stays empty when the id is not a whole number.
 */
#include "features/library/open_library.h"

#include "core/routes/page_ids.h"

#include "data/models/selected_artist.h"
#include "data/my_storage_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/remote/websocket_controller.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>

namespace korvane {

Q_LOGGING_CATEGORY(lcLibrary, "korvane.library")

cmd::LibraryQuery libraryQuery(const MyStorageController& storage, const QString& libid, const QString& kind,
                               const QString& method) {
  return {libid, kind, cmd::pageSizeOf(storage.settings().pageSize), method, storage.sortOrder};
}

QList<qint64> chosenArtistIds(const SelectedArtist& chosen, const QString& libid) {
  const std::optional<qint64> id = cmd::wholeNumber(libid);
  if (!id) {
    qCInfo(lcLibrary) << "library id" << libid << "is not a whole number; no artist filter";
    return {};
  }
  return chosen.getSelecetedArtistsIds(*id);
}

void openLibrary(const LibraryRow& row, const LibraryControllers& c) {
  // The link is not part of this check: when it is null the commands are skipped and the page
  // still opens.
  if (!c.storage || !c.library || !c.artists || !c.tablet) {
    qCWarning(lcLibrary) << "opening a library without its controllers";
    return;
  }
  const cmd::LibraryQuery query =
      libraryQuery(*c.storage, row.id, row.kind, c.storage->settings().searchMethod);
  const QString items = cmd::libraryItemsFirstPage(query, c.library->searchController(),
                                                   chosenArtistIds(c.artists->selectedArtists(), row.id));
  if (c.link) c.link->sendCommandToPlayer(items);
  c.library->libraryId.set(row.id);
  c.library->libraryName.set(row.name);
  c.library->libraryType.set(row.kind);
  // The artists list gets the same page size that the artists command below is built with.
  c.artists->setListPageSize(query.pageSize);
  if (c.link) c.link->sendCommandToPlayer(cmd::artistsOpening(query, c.artists->searchController()));
  c.tablet->setSelectedMenuIndex(PageId::LibraryDetail);
  c.tablet->requestRebuild();
}

}  // namespace korvane
