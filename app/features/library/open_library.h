#pragma once

#include "core/commands/library_commands.h"
#include "data/models/library_row.h"

#include <QList>
#include <QString>

namespace korvane {

class ArtistsController;
class LibraryDetailController;
class MyStorageController;
class SelectedArtist;
class TabletMainController;
class WebsocketController;

// The controllers that opening a library and the library searches read and write.
struct LibraryControllers {
  WebsocketController* link = nullptr;
  MyStorageController* storage = nullptr;
  LibraryDetailController* library = nullptr;
  ArtistsController* artists = nullptr;
  TabletMainController* tablet = nullptr;
};

// A query about the library libid of kind with the stored page size and order and the given method.
[[nodiscard]] cmd::LibraryQuery libraryQuery(const MyStorageController& storage, const QString& libid,
                                             const QString& kind, const QString& method);

// The artists chosen in the library libid, in the order of choice. An id that is not a whole number has
// none (logged).
[[nodiscard]] QList<qint64> chosenArtistIds(const SelectedArtist& chosen, const QString& libid);

// Opens a library (a home tile, the library list): asks for the first page of its items with the present
// search text and the artists chosen in it, makes it the library on show, asks for its artists with the
// present artist filter, and shows the library detail page. The fields and the page are set whether or
// not the link is up.
void openLibrary(const LibraryRow& row, const LibraryControllers& controllers);

}  // namespace korvane
