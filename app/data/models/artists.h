#pragma once

#include "data/models/artist_record.h"

#include <QList>

namespace korvane {

// The artists received for the open library, page after page.
struct Artists {
  int totalpage = 0;
  int currentpage = 1;
  QList<ArtistPtr> list;
};

}  // namespace korvane
