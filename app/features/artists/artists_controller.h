#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "data/models/artists.h"
#include "data/models/selected_artist.h"

namespace korvane {

// The artists of the open library (page after page) and the artists chosen as a filter over all
// libraries.
class ArtistsController final : public Controller {
  Q_OBJECT
 public:
  const Observable<Artists>& artists = m_artists;
  TextValue searchController;
  const Observable<SelectedArtist>& selectedArtists = m_selectedArtists;
  Observable<bool> isKeyboardOpen{false};

  // One page of "artists" (records already without the excluded names): a limit page index of 0 replaces
  // the list, any other appends to it. An appended page not beyond the page held is dropped (false): it
  // is a late answer to a page asked for again.
  bool setArtistsPage(QList<ArtistPtr> records, qint64 limitPageIndex, int currentpage, int totalpage);

  // The page size a first page of artists was asked in: the later pages of that list are asked in it too,
  // whatever the setting says by then. 0 until a first page was asked.
  void setListPageSize(qint64 pageSize) { m_listPageSize = pageSize; }
  [[nodiscard]] qint64 listPageSize() const { return m_listPageSize; }

  // The filter; each returns true when the choice changed.
  bool addSelectedArtist(const ArtistPtr& record);
  bool removeSelectedArtist(qint64 artistId, qint64 libid);
  void clearSelectedArtists();

  // A lost link or a logout: total 0, current 1, no records, and no chosen artists.
  void resetArtists();

 private:
  Observable<Artists> m_artists;
  Observable<SelectedArtist> m_selectedArtists;
  qint64 m_listPageSize = 0;
};

}  // namespace korvane
