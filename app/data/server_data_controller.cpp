/*
 * Keeps the observable state that the remote shows for the connected player and keeps related
 * values consistent when one of them changes. Position and duration reports arrive separately and
 * in either order, so each setter compares its value with the other stored one and recomputes the
 * fraction. Library pages pass through the exclusion test and are then merged into one growing
 * list together with the paging values. Large values are changed in place through edit() and
 * announced by refresh(), so a method that edits has to refresh once its changes are complete.
 */
#include "data/server_data_controller.h"

#include <QLoggingCategory>

#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcServerData, "korvane.serverdata")

namespace korvane {

namespace {

// position / duration within 0 to 1; 0 where the quotient is undefined (a duration of 0).
double progressOf(double position, double duration) {
  // Written as a negated test so that a NaN duration, which compares false with everything, is
  // turned away along with zero and negative ones.
  if (!(duration > 0.0)) return 0.0;
  const double r = position / duration;
  if (!std::isfinite(r) || r < 0.0) return 0.0;
  return r > 1.0 ? 1.0 : r;
}

int clampToInt(double value) {
  // Converting a double outside the int range is undefined behaviour in C++, so such values
  // saturate at the nearest limit; NaN and the infinities become 0.
  if (!std::isfinite(value)) return 0;
  if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(value);
}

}  // namespace

ServerDataController::ServerDataController(ExclusionTest isExcluded) : m_isExcluded(std::move(isExcluded)) {}

bool ServerDataController::isGranted(const char* key) const {
  const auto it = gas.find(key);
  // The type is checked before the value is read, so a missing key, the number 1 or the text
  // "true" all count as not granted.
  return it != gas.end() && it->is_boolean() && it->get<bool>();
}

void ServerDataController::setCurrentPosition(double seconds) {
  if (!std::isfinite(seconds)) {
    qCWarning(lcServerData) << "position report is not a finite number; ignored";
    return;
  }
  // A position past the known duration raises the duration to match. With both at 0, a report of
  // 12 gives duration 12 and percent 1; a later setDuration(48) then brings percent down to 0.25.
  if (seconds > m_duration.get()) {
    m_percent.set(1.0);
    m_duration.set(seconds);
  } else {
    m_percent.set(progressOf(seconds, m_duration.get()));
  }
  m_position.set(seconds);
}

void ServerDataController::setDuration(double seconds) {
  if (!std::isfinite(seconds)) {
    qCWarning(lcServerData) << "duration report is not a finite number; ignored";
    return;
  }
  // A duration shorter than the current position is not taken over: at position 30, a report of 20
  // stores 30 and percent 1, which keeps position <= duration.
  if (seconds < m_position.get()) {
    m_percent.set(1.0);
    m_duration.set(m_position.get());
  } else {
    m_percent.set(progressOf(m_position.get(), seconds));
    m_duration.set(seconds);
  }
}

void ServerDataController::resetPercent() {
  m_percent.set(0.0);
  m_position.set(0.0);
  m_duration.set(0.0);
}

void ServerDataController::setVolumePercent(double percentValue) {
  if (!std::isfinite(percentValue)) return;
  // The two values differ in precision: 42.5 gives a volumePercent of 43 but a volume of 0.425.
  m_volumePercent.set(clampToInt(std::round(percentValue)));  // std::round: halves away from zero
  m_volume.set(percentValue / 100.0);
}

void ServerDataController::setGas(const Json& featureMap) {
  if (featureMap.is_object()) gas = featureMap;
}

void ServerDataController::setItemData(const protocol::LibraryItemsPage& page) {
  // Cleared ahead of the early return, so that a page without a limit index also releases the busy
  // mark.
  isLoading.set(false);
  if (!page.limitPageIndex) return;

  // A first page replaces the list, any other page is appended; excluded titles are dropped.
  const int limit = *page.limitPageIndex;
  MediaRows rows;
  for (const MediaRowPtr& row : page.rows) {
    if (!isExcluded(row->title())) rows.append(row);
  }
  if (limit == 0) {
    m_libraryItems.edit() = std::move(rows);
  } else {
    m_libraryItems.edit().append(rows);
  }
  m_limitPageIndex.set(limit);

  if (page.pageSize) {
    const int size = *page.pageSize;
    m_pageSize.set(size);
    if (page.totalPage) {
      m_totalPage.set(*page.totalPage);
      // The page just received, from 1; a page size of 0 cannot place it, so it counts as the first.
      if (m_libraryItems.get().isEmpty()) {
        // The test looks at the merged list, not at this page alone: an empty page that follows
        // earlier rows still gets a page number.
        m_currentPage.set(0);
      } else if (size == 0) {
        m_currentPage.set(1);
      } else {
        // The limit index counts rows, not pages: limit 40 with size 20 gives 40 / 20 + 1 = page
        // 3. Dividing as doubles keeps fractions for the rounding, so limit 50 gives 3.5 and thus
        // page 4.
        m_currentPage.set(clampToInt(std::round(double(limit) / double(size) + 1.0)));
      }
    }
  }
  // Comes last so that the paging values are already in place when the list's observers are told.
  m_libraryItems.refresh();
}

void ServerDataController::setPlaylist(QList<PlaylistItem> items, bool randomMode) {
  Playlist& playlist = m_playlist.edit();
  playlist.items = std::move(items);
  playlist.randomMode = randomMode;
  m_playlist.refresh();
}

void ServerDataController::clearQueue() {
  m_playlist.edit().items.clear();
  m_playlist.refresh();
}

void ServerDataController::clearLibraries() {
  m_videoLibraries.set({});
  m_audioLibraries.set({});
}

bool ServerDataController::appendLibrary(const LibraryRow& library) {
  const QString kind = library.kind.toLower();
  Observable<QList<LibraryRow>>* target = nullptr;
  if (kind == u"video") target = &m_videoLibraries;
  if (kind == u"audio") target = &m_audioLibraries;
  if (!target) return false;
  target->edit().append(library);
  target->refresh();
  return true;
}

void ServerDataController::setPlaylistCollection(PlaylistCollection collections) {
  m_playlistCollection.edit() = std::move(collections);
  m_playlistCollection.refresh();
}

void ServerDataController::setCollectionItems(QList<Json> rows) {
  m_collectionItems.edit() = std::move(rows);
  m_collectionItems.refresh();
}

void ServerDataController::setFavoriteItems(MediaRows rows) {
  m_favoriteItems.edit() = std::move(rows);
  m_favoriteItems.refresh();
}

void ServerDataController::setRowFavorite(const MediaRowPtr& row, bool favorite) {
  if (!row) return;
  row->setFavorite(favorite);
  // The flag is changed through the row pointer, so both lists may show the same row; a list that
  // does not contain it is left without a notification.
  if (m_libraryItems.get().contains(row)) m_libraryItems.refresh();
  if (m_favoriteItems.get().contains(row)) m_favoriteItems.refresh();
}

void ServerDataController::moveQueueItem(int from, int to) {
  QList<PlaylistItem>& items = m_playlist.edit().items;
  // Indexes may be stale by the time a move is requested, and QList::move needs both in range.
  // Moving 0 to 2 turns A, B, C, D into B, C, A, D.
  if (from < 0 || to < 0 || from >= items.size() || to >= items.size() || from == to) return;
  items.move(from, to);
  m_playlist.refresh();
}

void ServerDataController::setRandomMode(bool randomMode) {
  if (m_playlist.get().randomMode == randomMode) return;
  m_playlist.edit().randomMode = randomMode;
  m_playlist.refresh();
}

void ServerDataController::resetForLostLink() { m_keyboards.set({}); }

// Volume, tracks, libraries, queue and feature map keep their last values here.
void ServerDataController::resetForLogout() {
  m_keyboards.set({});
  m_playState.set(PlayState::Stop);
  m_position.set(0.0);
  m_duration.set(0.0);
  m_percent.set(0.0);
}

}  // namespace korvane
