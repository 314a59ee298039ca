#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "core/protocol/messages.h"
#include "core/protocol/play_state.h"
#include "data/models/library_row.h"
#include "data/models/media_row.h"
#include "data/models/playlist.h"
#include "data/models/playlist_collection.h"

#include <QList>
#include <QString>

#include <functional>

namespace korvane {

// The exclusion test of the settings: true when a name must not be shown.
using ExclusionTest = std::function<bool(const QString& text)>;

// The observable picture of the connected player: play state and progress, volume and tracks, libraries,
// one page of library items with its paging values, favourites, collections, the queue, keyboard layouts
// and the feature map. The message dispatcher fills it through the update functions below.
class ServerDataController final : public Controller {
  Q_OBJECT
 public:
  explicit ServerDataController(ExclusionTest isExcluded = {});

  // The settings' exclusion test used by setItemData (nothing is excluded while none is set).
  void setExclusionTest(ExclusionTest isExcluded) { m_isExcluded = std::move(isExcluded); }
  [[nodiscard]] bool isExcluded(const QString& text) const { return m_isExcluded && m_isExcluded(text); }

  // What the player reports, in its own words and units.
  const Observable<PlayState>& playState = m_playState;
  const Observable<double>& position = m_position;
  const Observable<double>& percent = m_percent;  // always within 0 to 1
  const Observable<int>& currentIndex = m_currentIndex;
  const Observable<double>& duration = m_duration;
  const Observable<int>& audioTracks = m_audioTracks;
  const Observable<QString>& audioChannel = m_audioChannel;
  const Observable<int>& audioTrack = m_audioTrack;
  const Observable<double>& volume = m_volume;
  const Observable<int>& volumePercent = m_volumePercent;
  const Observable<bool>& isMute = m_isMute;
  const Observable<QString>& repeatMode = m_repeatMode;
  const Observable<bool>& isOriginalRatio = m_isOriginalRatio;
  const Observable<QList<Json>>& keyboards = m_keyboards;
  const Observable<int>& limitPageIndex = m_limitPageIndex;
  const Observable<int>& pageSize = m_pageSize;
  const Observable<int>& totalPage = m_totalPage;
  const Observable<int>& currentPage = m_currentPage;
  const Observable<MediaRows>& libraryItems = m_libraryItems;
  const Observable<QList<Json>>& collectionItems = m_collectionItems;
  const Observable<MediaRows>& favoriteItems = m_favoriteItems;
  const Observable<PlaylistCollection>& playlistCollection = m_playlistCollection;
  const Observable<QList<LibraryRow>>& videoLibraries = m_videoLibraries;
  const Observable<QList<LibraryRow>>& audioLibraries = m_audioLibraries;
  const Observable<Playlist>& playlist = m_playlist;

  // Set by the library pages when they ask for the next page; cleared by setItemData.
  Observable<bool> isLoading{false};

  // The player's feature map, replaced whole by each "gas" message; not observable (readers see it when
  // they next rebuild). The settings page writes "rs" and "ys" into it in place.
  Json gas = Json::object();
  // True when the feature map holds the boolean true under key.
  [[nodiscard]] bool isGranted(const char* key) const;

  // Update functions of the message dispatcher. A position or duration report does not touch the play
  // state: the dispatcher decides it once per frame.
  void setPlayState(PlayState state) { m_playState.set(state); }
  void setCurrentPosition(double seconds);
  void setDuration(double seconds);
  void resetPercent();
  void setCurrentIndex(int index) { m_currentIndex.set(index); }
  void setAudioTracks(int count) { m_audioTracks.set(count); }
  void setAudioChannel(const QString& channel) { m_audioChannel.set(channel); }
  void setAudioTrack(int track) { m_audioTrack.set(track); }
  // From the player's volume in per cent: volumePercent rounded (halves away from zero), volume v / 100.
  void setVolumePercent(double percentValue);
  void setMute(bool mute) { m_isMute.set(mute); }
  void setRepeatMode(const QString& mode) { m_repeatMode.set(mode); }
  void setOriginalRatio(bool original) { m_isOriginalRatio.set(original); }
  void setKeyboards(QList<Json> layouts) { m_keyboards.set(std::move(layouts)); }
  // A copy of the "gas" object; a value that is not an object is ignored.
  void setGas(const Json& featureMap);
  // One page of library items ("getlibraryitemsv207"), without the excluded titles: the rows replace the
  // list on a first page and are appended otherwise. Only the values the page holds are applied (a page
  // that stopped early leaves the rest as they are); the busy mark is cleared in any case.
  void setItemData(const protocol::LibraryItemsPage& page);
  // The queue of "getplaylistitems" with its random mode; notifies the queue's observers.
  void setPlaylist(QList<PlaylistItem> items, bool randomMode);
  // Empties the queue (a queue message with a refused entry); notifies the queue's observers.
  void clearQueue();
  // Empties both library lists.
  void clearLibraries();
  // Appends a library to the list of its lower-cased kind; false (nothing kept) for any other kind.
  bool appendLibrary(const LibraryRow& library);
  void setPlaylistCollection(PlaylistCollection collections);
  void setCollectionItems(QList<Json> rows);
  void setFavoriteItems(MediaRows rows);

  // Immediate feedback of the pages before the player answers.
  void setRowFavorite(const MediaRowPtr& row, bool favorite);
  void moveQueueItem(int from, int to);
  void setRandomMode(bool randomMode);

  // A lost link empties the keyboard layouts; a logout also stops and zeroes the progress.
  void resetForLostLink();
  void resetForLogout();

 private:
  ExclusionTest m_isExcluded;
  Observable<PlayState> m_playState{PlayState::Stop};
  Observable<double> m_position{0.0};
  Observable<double> m_percent{0.0};
  Observable<int> m_currentIndex{1};
  Observable<double> m_duration{0.0};
  Observable<int> m_audioTracks{1};
  Observable<QString> m_audioChannel{QStringLiteral("s")};
  Observable<int> m_audioTrack{1};
  Observable<double> m_volume{1.0};
  Observable<int> m_volumePercent{0};
  Observable<bool> m_isMute{false};
  Observable<QString> m_repeatMode{QStringLiteral("None")};
  Observable<bool> m_isOriginalRatio{false};
  Observable<QList<Json>> m_keyboards;
  Observable<int> m_limitPageIndex{0};
  Observable<int> m_pageSize{0};
  Observable<int> m_totalPage{0};
  Observable<int> m_currentPage{1};
  Observable<MediaRows> m_libraryItems;
  Observable<QList<Json>> m_collectionItems;
  Observable<MediaRows> m_favoriteItems;
  Observable<PlaylistCollection> m_playlistCollection;
  Observable<QList<LibraryRow>> m_videoLibraries;
  Observable<QList<LibraryRow>> m_audioLibraries;
  Observable<Playlist> m_playlist;
};

}  // namespace korvane
