/*
 * Holds what the connected player reports and publishes it through observables that readers get as
 * const references. Pages and queues are read entry by entry into local lists, so a half-read one
 * is never shown. Lists edited in place need refresh() afterwards to tell their readers. Position,
 * duration and percent depend on one another: a report of either time recalculates the fraction
 * and keeps the duration at least as long as the position.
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
  // Written as a negated comparison so that a NaN duration is caught along with zero and negative
  // ones. 30 of 120 seconds gives 0.25; 130 of 120 gives 1.
  if (!(duration > 0.0)) return 0.0;
  const double r = position / duration;
  if (!std::isfinite(r) || r < 0.0) return 0.0;
  return r > 1.0 ? 1.0 : r;
}

// The range is tested before the cast, because converting a double outside the range of int is
// undefined behaviour. NaN and both infinities become 0.
int clampToInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(value);
}

int clampToInt(qint64 value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return int(value);
}

// Accepts only JSON integers, so 20.0 is refused, and clamps them to int. An unsigned value is
// first capped at the largest signed 64-bit value; a plain cast could turn a huge one negative. On
// failure *out is untouched.
bool readInteger(const Json& object, const char* key, int* out, QString* error) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) {
    if (error) *error = QStringLiteral("\"%1\" must be an integer").arg(QLatin1String(key));
    return false;
  }
  *out = it->is_number_unsigned() ? clampToInt(qint64(std::min<quint64>(it->get<quint64>(), quint64(INT64_MAX))))
                                  : clampToInt(it->get<qint64>());
  return true;
}

}  // namespace

ServerDataController::ServerDataController(ExclusionTest isExcluded) : m_isExcluded(std::move(isExcluded)) {}

// A missing key, the number 1 or the text "true" does not count as granted.
bool ServerDataController::isGranted(const char* key) const {
  const auto it = gas.find(key);
  return it != gas.end() && it->is_boolean() && it->get<bool>();
}

void ServerDataController::setCurrentPosition(double seconds) {
  if (!std::isfinite(seconds)) {
    qCWarning(lcServerData) << "position report is not a finite number; ignored";
    return;
  }
  // A position beyond the known duration stretches the duration: at 130 with 120 known, duration
  // becomes 130 and percent 1. The same happens while the duration is still 0.
  if (seconds > m_duration.get()) {
    m_percent.set(1.0);
    m_duration.set(seconds);
  } else {
    m_percent.set(progressOf(seconds, m_duration.get()));
  }
  m_position.set(seconds);
  m_playState.set(QStringLiteral("play"));
}

void ServerDataController::setDuration(double seconds) {
  if (!std::isfinite(seconds)) {
    qCWarning(lcServerData) << "duration report is not a finite number; ignored";
    return;
  }
  // The mirror case: a duration shorter than the current position is raised to it, so 120 reported
  // at position 130 is kept as 130.
  if (seconds < m_position.get()) {
    m_percent.set(1.0);
    m_duration.set(m_position.get());
  } else {
    m_percent.set(progressOf(m_position.get(), seconds));
    m_duration.set(seconds);
  }
  m_playState.set(QStringLiteral("play"));
}

void ServerDataController::resetPercent() {
  m_percent.set(0.0);
  m_position.set(0.0);
  m_duration.set(0.0);
}

void ServerDataController::setVolumePercent(double percentValue) {
  if (!std::isfinite(percentValue)) return;
  // 72.5 gives 73 here, while volume keeps the unrounded 0.725.
  m_volumePercent.set(clampToInt(std::round(percentValue)));  // std::round: halves away from zero
  m_volume.set(percentValue / 100.0);
}

void ServerDataController::setGas(const Json& featureMap) {
  if (featureMap.is_object()) gas = featureMap;
}

bool ServerDataController::setItemData(const Json& data, QString* error) {
  bool itemsChanged = false;
  // Whatever happens, readers of the list hear of a change and the busy mark does not stay on.
  auto finish = [&](bool ok) {
    isLoading.set(false);
    if (itemsChanged) m_libraryItems.refresh();
    return ok;
  };
  auto fail = [&](const QString& reason) {
    if (error) *error = reason;
    return finish(false);
  };

  if (!data.is_object()) return fail(QStringLiteral("library items must be an object"));

  // 1. The rows, without the excluded titles.
  MediaRows rows;
  // Rows are collected locally, so a bad entry here leaves the shown list as it was. Missing or
  // null items count as an empty page.
  const auto items = data.find("items");
  if (items != data.end() && !items->is_null()) {
    if (!items->is_array()) return fail(QStringLiteral("\"items\" must be a list"));
    for (const Json& fields : *items) {
      QString reason;
      MediaRowPtr row = MediaRow::fromJson(fields, &reason);
      if (!row) return fail(reason);
      if (!isExcluded(row->title())) rows.append(std::move(row));
    }
  }

  // 2. A first page replaces the list, any other page is appended.
  int limit = 0;
  if (!readInteger(data, "limitpageindex", &limit, error)) return finish(false);
  if (limit == 0) {
    m_libraryItems.edit() = std::move(rows);
  } else {
    m_libraryItems.edit().append(rows);
  }
  // From here on a failure still leaves the new rows in the list, so finish has to refresh it.
  itemsChanged = true;

  // 3. and 4. The paging values.
  m_limitPageIndex.set(limit);
  int size = 0;
  if (!readInteger(data, "pagesize", &size, error)) return finish(false);
  m_pageSize.set(size);
  const auto total = data.find("totalpage");
  if (total == data.end() || !total->is_number()) return fail(QStringLiteral("\"totalpage\" must be a number"));
  m_totalPage.set(clampToInt(std::round(total->get<double>())));

  // 5. The page just received, from 1; a page size of 0 cannot place it, so it counts as the first.
  if (m_libraryItems.get().isEmpty()) {
    m_currentPage.set(0);
  } else if (size == 0) {
    m_currentPage.set(1);
  } else {
    // The limit is used as a row offset: with 40 and a page size of 20 this is 40 / 20 + 1 = page
    // 3.
    m_currentPage.set(clampToInt(std::round(double(limit) / double(size) + 1.0)));
  }
  return finish(true);
}

bool ServerDataController::setPlaylist(const Json& items, bool randomMode, QString* error) {
  auto fail = [&](const QString& reason) {
    if (error) *error = reason;
    m_playlist.refresh();
    return false;
  };
  // The old queue goes first, so each failure below shows an empty queue. The new one is built
  // aside and moved in only when all entries are read; until then randomMode keeps its old value.
  m_playlist.edit().items.clear();
  if (!items.is_array()) return fail(QStringLiteral("queue items must be a list"));
  QList<PlaylistItem> queue;
  queue.reserve(qsizetype(items.size()));
  for (const Json& entry : items) {
    if (!entry.is_object()) return fail(QStringLiteral("a queue item must be an object"));
    const auto fileid = entry.find("fileid");
    const auto filepath = entry.find("filepath");
    const auto title = entry.find("title");
    if (fileid == entry.end() || !fileid->is_number_integer())
      return fail(QStringLiteral("\"fileid\" must be an integer"));
    if (filepath == entry.end() || !filepath->is_string()) return fail(QStringLiteral("\"filepath\" must be a text"));
    if (title == entry.end() || !title->is_string()) return fail(QStringLiteral("\"title\" must be a text"));
    queue.append(PlaylistItem{fileid->is_number_unsigned() ? qint64(std::min<quint64>(fileid->get<quint64>(), INT64_MAX))
                                                           : fileid->get<qint64>(),
                              toQString(title->get<std::string>()), toQString(filepath->get<std::string>())});
  }
  Playlist& playlist = m_playlist.edit();
  playlist.items = std::move(queue);
  playlist.randomMode = randomMode;
  m_playlist.refresh();
  return true;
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

// The flag changes inside the row, not in the lists, so each list holding the row is refreshed.
// The row is not added to or removed from the favourites.
void ServerDataController::setRowFavorite(const MediaRowPtr& row, bool favorite) {
  if (!row) return;
  row->setFavorite(favorite);
  if (m_libraryItems.get().contains(row)) m_libraryItems.refresh();
  if (m_favoriteItems.get().contains(row)) m_favoriteItems.refresh();
}

// Both indexes must lie in 0 to size - 1. Moving 0 to 2 in A, B, C gives B, C, A; an index out of
// range, or two equal ones, changes nothing.
void ServerDataController::moveQueueItem(int from, int to) {
  QList<PlaylistItem>& items = m_playlist.edit().items;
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

// Unlike resetPercent this also sets the play state to stop. Libraries, queue and feature map are
// left as they are.
void ServerDataController::resetForLogout() {
  m_keyboards.set({});
  m_playState.set(QStringLiteral("stop"));
  m_position.set(0.0);
  m_duration.set(0.0);
  m_percent.set(0.0);
}

}  // namespace korvane
