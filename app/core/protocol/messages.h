#pragma once

#include "core/helpers/json.h"
#include "data/models/artist_record.h"
#include "data/models/equalizer_model.h"
#include "data/models/media_row.h"
#include "data/models/playlist_item.h"

#include <QList>
#include <QString>

#include <optional>

// The compound values of the player's messages, as the parse functions hand them to the controllers.
namespace korvane::protocol {

// "sessioninfo": the room session switch, its end (whole seconds since 1970-01-01 UTC), whether the
// player shows the remaining time, and whether the session has ended.
struct SessionInfo {
  bool onoff = false;
  qint64 sessionOffTime = 0;
  bool showHide = false;
  bool sessionEnd = false;
};

// "getplaylistitems": the playing row, the queue and the random mode. items is empty (no value) when an
// entry was refused: the queue is emptied before its entries are read, so it stays empty then.
struct QueueReport {
  int currentIndex = 1;
  std::optional<QList<PlaylistItem>> items;
  bool randomMode = false;
};

// "artists": one page of artist records with its paging values.
struct ArtistsPage {
  QList<ArtistPtr> records;
  qint64 limitPageIndex = 0;
  int currentPage = 0;
  int totalPage = 0;
};

// "getlibraryitemsv207": one page of library items. The values are read in this order; one that is
// missing was not reached because an earlier one was refused (the rows count only with their page index).
struct LibraryItemsPage {
  MediaRows rows;
  std::optional<int> limitPageIndex;
  std::optional<int> pageSize;
  std::optional<int> totalPage;  // rounded to the nearest integer
};

// "geteq": the band values as the player wrote them, tempo and key.
struct EqualizerReport {
  QList<BandValue> bandValues;
  double tempo = 12.0;
  double key = 12.0;
};

// "getytmoredata": the next results (no value when the message has none) and the player's "hasmore".
struct YtMorePage {
  std::optional<Json> result;
  Json hasMore = false;
};

// The channel request that a "gettvshowfilev3" list asks for: the open file's name and its first group.
struct TvGroupRequest {
  QString fileName;
  QString group;
};

}  // namespace korvane::protocol
