#pragma once

#include "data/models/artist_record.h"

#include <QList>

namespace korvane {

// The artists chosen as a filter, over all libraries, in the order of choice. An artist is identified by
// its id together with its library.
class SelectedArtist final {
 public:
  // Appends the record unless that artist of that library is already chosen. True when it was appended.
  bool add(const ArtistPtr& record);
  [[nodiscard]] bool checkExistByID(qint64 artistId, qint64 libid) const;
  // Removes the first chosen record with both values. True when one was removed.
  bool removeartistByID(qint64 artistId, qint64 libid);
  // The artist ids chosen in that library, in the order of choice.
  [[nodiscard]] QList<qint64> getSelecetedArtistsIds(qint64 libid) const;
  // The records chosen in that library, in the order of choice.
  [[nodiscard]] QList<ArtistPtr> getCurrentLibrarySelectedArtists(qint64 libid) const;
  void clear() { list.clear(); }

  QList<ArtistPtr> list;
};

}  // namespace korvane
