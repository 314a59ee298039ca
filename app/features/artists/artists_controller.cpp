/*
 * Holds the artists read so far and the artists chosen as a filter. Changes go through edit() and
 * are announced by refresh() once the value is complete; a dropped page or an unchanged choice
 * returns before refresh().
 */
#include "features/artists/artists_controller.h"

namespace korvane {

bool ArtistsController::setArtistsPage(QList<ArtistPtr> records, qint64 limitPageIndex, int currentpage,
                                       int totalpage) {
  // With page 3 held, an answer for page 2 or 3 is dropped here and page 4 goes on; index 0 skips
  // the test, so a first page can replace a longer list.
  if (limitPageIndex != 0 && currentpage <= m_artists().currentpage) return false;
  records.removeAll(nullptr);
  Artists& a = m_artists.edit();
  a.currentpage = currentpage;
  a.totalpage = totalpage;
  if (limitPageIndex == 0) {
    a.list = std::move(records);
  } else {
    a.list.append(records);
  }
  m_artists.refresh();
  return true;
}

bool ArtistsController::addSelectedArtist(const ArtistPtr& record) {
  if (!m_selectedArtists.edit().add(record)) return false;
  m_selectedArtists.refresh();
  return true;
}

bool ArtistsController::removeSelectedArtist(qint64 artistId, qint64 libid) {
  if (!m_selectedArtists.edit().removeartistByID(artistId, libid)) return false;
  m_selectedArtists.refresh();
  return true;
}

void ArtistsController::clearSelectedArtists() {
  if (m_selectedArtists.get().list.isEmpty()) return;
  m_selectedArtists.edit().clear();
  m_selectedArtists.refresh();
}

void ArtistsController::resetArtists() {
  m_listPageSize = 0;
  m_artists.edit() = Artists{};
  m_artists.refresh();
  clearSelectedArtists();
}

}  // namespace korvane
