/*
 * Keeps a flat list of chosen artists and searches it linearly by artist id and library id
 * together, so artist 5 of library 1 and artist 5 of library 2 can both be chosen.
 */
#include "data/models/selected_artist.h"

namespace korvane {

bool SelectedArtist::add(const ArtistPtr& record) {
  // Refusing null here matters to the loops below, which dereference each entry unchecked; code
  // that writes to the public list directly must keep nulls out as well.
  if (!record || checkExistByID(record->artistId, record->libid)) return false;
  list.append(record);
  return true;
}

bool SelectedArtist::checkExistByID(qint64 artistId, qint64 libid) const {
  for (const ArtistPtr& r : list) {
    if (r->artistId == artistId && r->libid == libid) return true;
  }
  return false;
}

bool SelectedArtist::removeartistByID(qint64 artistId, qint64 libid) {
  for (qsizetype i = 0; i < list.size(); ++i) {
    if (list[i]->artistId == artistId && list[i]->libid == libid) {
      list.removeAt(i);
      // Returning at once means the loop never goes on with an index that the removal has shifted.
      return true;
    }
  }
  return false;
}

QList<qint64> SelectedArtist::getSelecetedArtistsIds(qint64 libid) const {
  QList<qint64> ids;
  for (const ArtistPtr& r : list) {
    if (r->libid == libid) ids.append(r->artistId);
  }
  return ids;
}

QList<ArtistPtr> SelectedArtist::getCurrentLibrarySelectedArtists(qint64 libid) const {
  QList<ArtistPtr> records;
  for (const ArtistPtr& r : list) {
    if (r->libid == libid) records.append(r);
  }
  return records;
}

}  // namespace korvane
