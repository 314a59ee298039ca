/*
 * Turns one text frame from the player into changes on the app's controllers, in two stages.
 * prepare() parses the frame and builds a step for each known key without touching a controller,
 * so FrameReader can run it on its own thread. apply() then runs the steps on the UI thread, where
 * they look up the controllers to change and skip those that are not registered. The order of
 * kRows, not the order in the frame, decides the order of the steps, and some steps rely on
 * earlier ones. The first failing step ends the frame, but what was applied before it stays.
 */
#include "features/remote/message_dispatcher.h"

#include "core/commands/tvshow_commands.h"
#include "core/helpers/registry.h"
#include "core/protocol/bounds.h"
#include "core/protocol/fields.h"
#include "core/protocol/parse.h"
#include "core/routes/app_pages.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/wifi_connect_controller.h"
#include "features/artists/artists_controller.h"
#include "features/emoji/emoji_message_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/fileupload/file_upload_controller.h"
#include "features/library/next_page_gate.h"
#include "features/networkdrive/network_drive_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/vidlane/yt_controller.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>

#include <exception>
#include <type_traits>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace korvane {

namespace {

using protocol::Failure;
using protocol::Parsed;

// Looked up anew at each call, so a controller that comes or goes between two frames is noticed.
// Callers must expect null when none is registered.
template <typename T>
T* controller() {
  return Registry::instance().find<T>();
}

// Without a storage controller nothing is excluded. This reads the live settings, so it belongs in
// the steps on the UI thread, not in the parse that runs on the reader thread.
bool isExcluded(const QString& text) {
  auto* storage = controller<MyStorageController>();
  return storage && storage->settings().isExcluded(text);
}

QString nameOf(const Json& entry, const char* key) {
  const Json& name = protocol::field(entry, key);
  return name.is_null() ? QString() : textForm(name);
}

// Hands what the parse gave to apply (also the steps read before a failure) and passes a failure on. apply
// may refuse the value itself by returning a failure.
template <typename T, typename Apply>
std::optional<Failure> route(const Parsed<T>& parsed, Apply&& apply) {
  // Not an alternative to the failure below: a parse can hold both a value and an error, and then
  // the value is applied first and the error returned after it.
  if (parsed.hasValue()) {
    if constexpr (std::is_void_v<std::invoke_result_t<Apply, const T&>>) {
      apply(parsed.value());
    } else {
      if (std::optional<Failure> refused = apply(parsed.value())) return refused;
    }
  }
  if (parsed.failed()) return Failure{parsed.error()};
  return std::nullopt;
}

// Keeps what the parse gave for the UI thread: the step hands it to apply there, as route() does.
template <typename T, typename Apply>
MessageDispatcher::Step later(Parsed<T> parsed, Apply apply) {
  // Shared and const, so that copies of the step hold the same parsed value instead of duplicating
  // it. An apply that has to change the value works on a copy of its own.
  auto held = std::make_shared<const Parsed<T>>(std::move(parsed));
  return [held = std::move(held), apply = std::move(apply)] { return route(*held, apply); };
}

void logFrameError(const QString& error) {
  qCWarning(lcLink).noquote() << "WebSocket message error: " + error;
}

}  // namespace

// The order is part of the behaviour, since prepare() walks this table from top to bottom. The
// admin check precedes the session report, so the route is chosen with the new admin flag. The
// queue precedes the current index, so a separate index replaces the one in the queue report. A
// changed duration resets the position before a position in the same frame is set. A new key needs
// a row here and a function whose parse stays free of controllers.
const MessageDispatcher::Row MessageDispatcher::kRows[] = {
    {kChkAdmin, &MessageDispatcher::chkAdmin},
    {kFlyText, &MessageDispatcher::flyText},
    {kSessionInfo, &MessageDispatcher::sessionInfo},
    {kSessionReminder, &MessageDispatcher::sessionReminder},
    {kGas, &MessageDispatcher::gas},
    {kPlaylistItems, &MessageDispatcher::playlistItems},
    {kLibraries, &MessageDispatcher::libraries},
    {kArtists, &MessageDispatcher::artists},
    {kLibraryItems, &MessageDispatcher::libraryItems},
    {kAudioTracks, &MessageDispatcher::audioTracks},
    {kVolume, &MessageDispatcher::volume},
    {kMute, &MessageDispatcher::mute},
    {kRepeat, &MessageDispatcher::repeat},
    {kChannel, &MessageDispatcher::channel},
    {kAudioTrack, &MessageDispatcher::audioTrack},
    {kOriginalRatio, &MessageDispatcher::originalRatio},
    {kKeyboards, &MessageDispatcher::keyboards},
    {kCurrentIndex, &MessageDispatcher::currentIndex},
    {kPlayState, &MessageDispatcher::playState},
    {kDurationChanged, &MessageDispatcher::durationChanged},
    {kPositionChanged, &MessageDispatcher::positionChanged},
    {kDuration, &MessageDispatcher::duration},
    {kCollections, &MessageDispatcher::collections},
    {kCollectionItems, &MessageDispatcher::collectionItems},
    {kFavorites, &MessageDispatcher::favorites},
    {kEqualizer, &MessageDispatcher::equalizer},
    {kEmojiMessages, &MessageDispatcher::emojiMessages},
    {kUserFiles, &MessageDispatcher::userFiles},
    {kNetworkFiles, &MessageDispatcher::networkFiles},
    {kTvChannels, &MessageDispatcher::tvChannels},
    {kTvFiles, &MessageDispatcher::tvFiles},
    {kYtData, &MessageDispatcher::ytData},
    {kYtMoreData, &MessageDispatcher::ytMoreData},
    {kYtDownloads, &MessageDispatcher::ytDownloads},
    {kWifiScan, &MessageDispatcher::wifiScan},
    {kWifiConnect, &MessageDispatcher::wifiConnect},
    {kAudioDevices, &MessageDispatcher::audioDevices},
};

MessageDispatcher::MessageDispatcher(WebsocketController& link) : m_link(link) {}

// Runs off the UI thread when FrameReader calls it, so neither it nor the parse half of a row
// function may touch a controller, m_lastCuts or the per-frame members. The result carries an
// error, a server-off notice or a list of steps; the list is empty for a frame with no known key.
MessageDispatcher::Prepared MessageDispatcher::prepare(const QString& text) {
  Prepared frame;
  try {
    const Parsed<Json> parsed = protocol::parseFrame(text);
    if (parsed.failed()) {
      frame.error = parsed.error();
      return frame;
    }
    const Json& message = parsed.value();
    if (protocol::isServerOff(protocol::field(message, kServerMessage))) {
      frame.serverOff = true;
      return frame;
    }
    for (const Row& row : kRows) {
      const Json& value = protocol::field(message, row.key);
      // A missing key and an explicit null are both skipped. The row function parses right now and
      // only the step it returns waits for apply(), so a parse failure in one key does not show
      // until that step runs.
      if (!value.is_null()) frame.steps.push_back({row.key, (this->*row.prepare)(value)});
    }
  } catch (const std::exception& e) {
    // Nothing above throws by design; a frame never takes the link down with it all the same.
    frame.steps.clear();
    // Steps already built are discarded too, so a frame that ends in an exception changes nothing.
    frame.error = QString::fromUtf8(e.what());
  }
  return frame;
}

// Must run on the UI thread, as the steps change controllers. The two per-frame members are
// cleared before any early return, so that a play state or progress report from the previous frame
// cannot count for this one.
void MessageDispatcher::apply(const Prepared& frame) {
  m_framePlayState.reset();
  m_frameReportsProgress = false;
  if (!frame.error.isEmpty()) return logDropped(frame);
  if (frame.serverOff) {
    qCInfo(lcLink).noquote() << "Player Server closed";
    m_link.wsLogout();
    return;
  }
  try {
    for (const auto& [key, step] : frame.steps) {
      if (const Outcome failure = step()) {
        logFrameError(QStringLiteral("\"%1\": %2").arg(QLatin1String(key), failure->text));
        // Stops the remaining steps only. With three steps and a failure in the second, the first
        // stays applied, the third never runs, and the play state is still settled below. An
        // exception skips that settling as well.
        break;
      }
    }
    settleFramePlayState();
  } catch (const std::exception& e) {
    logFrameError(QString::fromUtf8(e.what()));
  }
}

void MessageDispatcher::dispatch(const QString& text) { apply(prepare(text)); }

void MessageDispatcher::logDropped(const Prepared& frame) { logFrameError(frame.error); }

// Keeps the last text for each key without a lock, so it is for steps on the UI thread only.
// Callers also pass an empty list when nothing was cut, and that resets the memory: a list that is
// cut, then fits, then is cut again by the same amount is logged twice, while two equal cuts in a
// row are logged once.
void MessageDispatcher::reportCuts(const char* key, const QList<protocol::Cut>& cuts) {
  const QString text = protocol::describe(cuts);
  QString& last = m_lastCuts[QLatin1String(key)];
  // A player that keeps sending the same count is told about once, not at every frame.
  if (text == last) return;
  last = text;
  if (!text.isEmpty())
    qCWarning(lcLink).noquote()
        << QStringLiteral("\"%1\": more than a player has, cut: %2").arg(QLatin1String(key), text);
}

// A frame that reports a duration or position also settles the play state. If its play state step
// ran, that state is set again; if not, the player is taken to be playing. So a frame with only a
// position of 12 sets Play, while one that also names another state keeps that state. A frame
// without progress leaves the state alone.
void MessageDispatcher::settleFramePlayState() {
  if (!m_frameReportsProgress) return;
  if (auto* data = controller<ServerDataController>())
    data->setPlayState(m_framePlayState.value_or(PlayState::Play));
}

// ---- rows ------------------------------------------------------------------------------------------------

MessageDispatcher::Step MessageDispatcher::chkAdmin(const Json& value) {
  return later(protocol::parseChkAdmin(value), [this](bool accepted) {
    auto* storage = controller<MyStorageController>();
    if (!storage) return;
    storage->settings.edit().isAdminUser = accepted;
    storage->settings.refresh();
    // Accepted: the settings in memory are saved; refused: all back to the defaults and saved. Neither
    // sends anything to the player.
    if (accepted) {
      storage->applyAdminCheck(true);
      // An admin never stays on the session-end page, even when the session report came first.
      evaluateSessionRoute();
    } else {
      m_link.onResetSettingsForNoAdmin();
    }
  });
}

MessageDispatcher::Step MessageDispatcher::flyText(const Json& value) {
  return later(protocol::parseFlyText(value), [this](const FlyingTextData& data) {
    // The value held by the step is const, so the cut is made on a copy; the gas, Wi-Fi scan and
    // audio device steps do the same.
    FlyingTextData bounded = data;
    QList<protocol::Cut> cuts;
    protocol::boundList(&bounded.templates, protocol::kMaxFlyingTextTemplates, "templates", &cuts);
    reportCuts(kFlyText, cuts);
    if (auto* admin = controller<AdminController>()) admin->setFlyingText(std::move(bounded));
    if (auto* tablet = controller<TabletMainController>()) tablet->requestRebuild();
  });
}

MessageDispatcher::Step MessageDispatcher::sessionInfo(const Json& value) {
  return later(protocol::parseSessionInfo(value), [this](const protocol::SessionInfo& info) -> Outcome {
    auto* admin = controller<AdminController>();
    if (!admin) return std::nullopt;
    admin->isSessionTimerOn.set(info.onoff);
    QString error;
    // The admin controller can refuse the time. The timer flag is already set by then, but the
    // display and ended flags keep their old values, the route is not evaluated and the rest of
    // the frame is skipped.
    if (!admin->setSessionTime(info.sessionOffTime, &error)) return Failure{error};
    admin->isShowSessionTime.set(info.showHide);
    admin->isSessionEnded.set(info.sessionEnd);
    evaluateSessionRoute();
    return std::nullopt;
  });
}

// Picks the page from the admin flag and the session-ended flag, so it has to run after either is
// changed. An admin is only moved off the session-end page, to the main page. Anyone else goes to
// the session-end page once the session has ended, and otherwise to the main page from whatever
// other route is open. Without a navigator no page changes, though the menu index of an ended
// session is still set.
void MessageDispatcher::evaluateSessionRoute() {
  auto* storage = controller<MyStorageController>();
  auto* admin = controller<AdminController>();
  Navigator* navigator = Navigator::instance();
  if (!storage || !admin) return;
  if (storage->settings().isAdminUser) {
    if (navigator && navigator->currentRoute() == AppPages::kEndSession) navigator->replace(AppPages::kMain);
    return;
  }
  if (admin->isSessionEnded()) {
    if (auto* tablet = controller<TabletMainController>())
      tablet->setSelectedMenuIndex(tablet->lastMenuIndex());
    if (navigator) navigator->replace(AppPages::kEndSession);
  } else if (navigator && navigator->currentRoute() != AppPages::kMain) {
    navigator->replace(AppPages::kMain);
  }
}

MessageDispatcher::Step MessageDispatcher::sessionReminder(const Json& value) {
  return later(protocol::parseSessionReminder(value),
               [this](const QString& minutes) { m_link.showGlassReminder(minutes); });
}

MessageDispatcher::Step MessageDispatcher::gas(const Json& value) {
  return later(protocol::parseGas(value), [this](const Json& featureMap) {
    Json bounded = featureMap;
    QList<protocol::Cut> cuts;
    protocol::boundListIn(&bounded, "du", protocol::kMaxDrives, "drives", &cuts);
    reportCuts(kGas, cuts);
    if (auto* data = controller<ServerDataController>()) {
      data->setGas(bounded);
      data->requestRebuild();  // the map is not observable: its readers rebuild
    }
  });
}

MessageDispatcher::Step MessageDispatcher::playlistItems(const Json& value) {
  return later(protocol::parsePlaylistItems(value), [](const protocol::QueueReport& report) {
    auto* data = controller<ServerDataController>();
    if (!data) return;
    data->setCurrentIndex(report.currentIndex);
    // A report without items clears the queue, whereas one with an empty list still goes through
    // setPlaylist() with its random mode. The current index is set in both cases.
    if (report.items) {
      data->setPlaylist(*report.items, report.randomMode);
    } else {
      data->clearQueue();
    }
    if (auto* tablet = controller<TabletMainController>()) tablet->requestRebuild();
  });
}

MessageDispatcher::Step MessageDispatcher::libraries(const Json& value) {
  return later(protocol::parseLibraries(value), [this](const QList<LibraryRow>& rows) {
    auto* data = controller<ServerDataController>();
    if (!data) return;
    data->clearLibraries();
    qsizetype kept = 0;
    for (const LibraryRow& library : rows) {
      if (isExcluded(library.name)) continue;
      // Tested after the exclusion check, so an excluded row beyond the limit is no cut: with a
      // limit of 3 and three libraries kept, an excluded fourth row is passed over and a fourth
      // that is not excluded ends the loop. The size logged is that of the whole report, excluded
      // rows included.
      if (kept == protocol::kMaxLibraries) {
        reportCuts(kLibraries, {{QStringLiteral("libraries"), qint64(rows.size()), protocol::kMaxLibraries}});
        return;
      }
      if (data->appendLibrary(library)) ++kept;  // other kinds are not kept
    }
    reportCuts(kLibraries, {});
  });
}

MessageDispatcher::Step MessageDispatcher::artists(const Json& value) {
  return later(protocol::parseArtists(value), [](const protocol::ArtistsPage& page) {
    QList<ArtistPtr> kept;
    for (const ArtistPtr& artist : page.records) {
      if (!isExcluded(artist->artistName)) kept << artist;
    }
    // An artists answer ends a pending next-page request like an items answer does (the flag is shared).
    if (auto* data = controller<ServerDataController>()) data->isLoading.set(false);
    auto* artistsController = controller<ArtistsController>();
    // False means the page is held already. The loading flag is cleared before this, so even a
    // dropped page ends the pending request, unlike in libraryItems().
    if (artistsController && !artistsController->setArtistsPage(std::move(kept), page.limitPageIndex,
                                                                page.currentPage, page.totalPage))
      qCInfo(lcLink) << "artists page" << page.currentPage << "is held already; dropped";
  });
}

MessageDispatcher::Step MessageDispatcher::libraryItems(const Json& value) {
  return later(protocol::parseLibraryItems(value), [](const protocol::LibraryItemsPage& page) {
    auto* data = controller<ServerDataController>();
    if (!data) return;
    // A late answer to a page asked for twice (the first request timed out) would append it again. It
    // answers no request still pending (the one pending asks for a page beyond it), so the loading flag
    // stays as it is.
    if (NextPageGate::isPageHeld(page.limitPageIndex, page.pageSize, data->currentPage())) {
      qCInfo(lcLink) << "library items from" << *page.limitPageIndex << "are held already; dropped";
      return;
    }
    data->setItemData(page);
  });
}

MessageDispatcher::Step MessageDispatcher::audioTracks(const Json& value) {
  return later(protocol::parseAudioTracks(value), [this](int count) {
    QList<protocol::Cut> cuts;
    const int bounded = protocol::boundedAudioTracks(count, &cuts);
    reportCuts(kAudioTracks, cuts);
    if (auto* data = controller<ServerDataController>()) data->setAudioTracks(bounded);
  });
}

MessageDispatcher::Step MessageDispatcher::volume(const Json& value) {
  return later(protocol::parseVolume(value), [](double percent) {
    if (auto* data = controller<ServerDataController>()) data->setVolumePercent(percent);
  });
}

MessageDispatcher::Step MessageDispatcher::mute(const Json& value) {
  return later(protocol::parseMute(value), [](bool muted) {
    if (auto* data = controller<ServerDataController>()) data->setMute(muted);
  });
}

MessageDispatcher::Step MessageDispatcher::repeat(const Json& value) {
  return later(protocol::parseRepeat(value), [](const QString& mode) {
    if (auto* data = controller<ServerDataController>()) data->setRepeatMode(mode);
  });
}

MessageDispatcher::Step MessageDispatcher::channel(const Json& value) {
  return later(protocol::parseChannel(value), [](const QString& mode) {
    if (auto* data = controller<ServerDataController>()) data->setAudioChannel(mode);
  });
}

MessageDispatcher::Step MessageDispatcher::audioTrack(const Json& value) {
  return later(protocol::parseAudioTrack(value), [](int track) {
    if (auto* data = controller<ServerDataController>()) data->setAudioTrack(track);
  });
}

MessageDispatcher::Step MessageDispatcher::originalRatio(const Json& value) {
  return later(protocol::parseOriginalRatio(value), [](bool original) {
    if (auto* data = controller<ServerDataController>()) data->setOriginalRatio(original);
  });
}

MessageDispatcher::Step MessageDispatcher::keyboards(const Json& value) {
  return later(protocol::parseKeyboards(value), [this](const QList<Json>& layouts) {
    QList<protocol::Cut> cuts;
    QList<Json> bounded = protocol::boundedKeyboards(layouts, &cuts);
    reportCuts(kKeyboards, cuts);
    if (auto* data = controller<ServerDataController>()) data->setKeyboards(std::move(bounded));
  });
}

MessageDispatcher::Step MessageDispatcher::currentIndex(const Json& value) {
  return later(protocol::parseCurrentIndex(value), [](int index) {
    if (auto* data = controller<ServerDataController>()) data->setCurrentIndex(index);
  });
}

MessageDispatcher::Step MessageDispatcher::playState(const Json& value) {
  return later(protocol::parsePlayState(value), [this](PlayState state) {
    // Remembered for settleFramePlayState(), which would otherwise set Play when the same frame
    // carries a position or duration.
    m_framePlayState = state;
    if (auto* data = controller<ServerDataController>()) data->setPlayState(state);
  });
}

MessageDispatcher::Step MessageDispatcher::durationChanged(const Json& value) {
  return later(protocol::parseDurationChanged(value), [this](double seconds) {
    m_frameReportsProgress = true;
    auto* data = controller<ServerDataController>();
    if (!data) return;
    // Has to come before the frame's own position is applied. With a new duration of 180 and a
    // position of 12, the position goes to 0 here, the duration becomes 180, and positionChanged()
    // then sets 12; the other way round the 12 would be lost.
    data->resetPercent();  // a new medium starts from position 0
    data->setDuration(seconds);
  });
}

MessageDispatcher::Step MessageDispatcher::positionChanged(const Json& value) {
  return later(protocol::parsePositionChanged(value), [this](double seconds) {
    m_frameReportsProgress = true;
    if (auto* data = controller<ServerDataController>()) data->setCurrentPosition(seconds);
  });
}

// Unlike durationChanged(), this does not reset the position, yet it counts as progress when the
// play state is settled.
MessageDispatcher::Step MessageDispatcher::duration(const Json& value) {
  return later(protocol::parseDuration(value), [this](double seconds) {
    m_frameReportsProgress = true;
    if (auto* data = controller<ServerDataController>()) data->setDuration(seconds);
  });
}

MessageDispatcher::Step MessageDispatcher::collections(const Json& value) {
  return later(protocol::parseCollections(value), [](const QList<Json>& entries) {
    PlaylistCollection kept;
    for (const Json& entry : entries) {
      if (!isExcluded(nameOf(entry, "filename"))) kept.collections << entry;
    }
    // Called even when every entry was excluded, so that an earlier list is replaced by an empty
    // one.
    if (auto* data = controller<ServerDataController>()) data->setPlaylistCollection(std::move(kept));
  });
}

MessageDispatcher::Step MessageDispatcher::collectionItems(const Json& value) {
  return later(protocol::parseCollectionItems(value), [](const QList<Json>& rows) {
    QList<Json> kept;
    for (const Json& row : rows) {
      // The title is the first cell of the row. The test for an empty row has to come first, since
      // row[0] may only be read when there is a cell.
      const QString title = row.empty() || row[0].is_null() ? QString() : textForm(row[0]);
      if (!isExcluded(title)) kept << row;
    }
    if (auto* data = controller<ServerDataController>()) data->setCollectionItems(std::move(kept));
  });
}

MessageDispatcher::Step MessageDispatcher::favorites(const Json& value) {
  return later(protocol::parseFavorites(value), [](const MediaRows& rows) {
    MediaRows kept;
    for (const MediaRowPtr& row : rows) {
      if (!isExcluded(row->title())) kept << row;
    }
    if (auto* data = controller<ServerDataController>()) data->setFavoriteItems(std::move(kept));
  });
}

MessageDispatcher::Step MessageDispatcher::equalizer(const Json& value) {
  return later(protocol::parseEqualizer(value), [](const protocol::EqualizerReport& report) {
    if (auto* eq = controller<EqualizerController>())
      eq->setFromPlayer(report.bandValues, report.tempo, report.key);
  });
}

MessageDispatcher::Step MessageDispatcher::emojiMessages(const Json& value) {
  return later(protocol::parseEmojiMessages(value), [](const EmojiMessageModel& model) {
    if (auto* emoji = controller<EmojiMessageController>()) emoji->setEmojiMessages(model);
  });
}

MessageDispatcher::Step MessageDispatcher::userFiles(const Json& value) {
  return later(protocol::parseUserFiles(value), [](const Json& listing) {
    if (auto* upload = controller<FileUploadController>()) upload->setUserFiles(listing);
  });
}

MessageDispatcher::Step MessageDispatcher::networkFiles(const Json& value) {
  return later(protocol::parseNetworkFiles(value), [](const Json& listing) {
    // The listing is copied first so that everything beside the file list is passed on as it came;
    // only "filelist" is replaced, by the entries that are not excluded.
    Json filtered = listing;
    Json kept = Json::array();
    for (const Json& entry : protocol::field(listing, "filelist")) {
      if (!isExcluded(nameOf(entry, "name"))) kept.push_back(entry);
    }
    filtered["filelist"] = std::move(kept);
    if (auto* drive = controller<NetworkDriveController>()) drive->setNetworkFiles(filtered);
  });
}

MessageDispatcher::Step MessageDispatcher::tvChannels(const Json& value) {
  return later(protocol::parseTvChannels(value), [](const Json& channels) {
    if (auto* tv = controller<TevloraController>()) tv->setChannels(channels);
  });
}

MessageDispatcher::Step MessageDispatcher::tvFiles(const Json& value) {
  return later(protocol::parseTvFiles(value), [this](const Json& files) {
    auto* tv = controller<TevloraController>();
    if (!tv) return;
    // Comes first, because the file index for the request below is read from the controller after
    // it has taken the new files.
    tv->setChannelFiles(files);
    // The open file's first group is fetched at once. Its errors are its own: the frame goes on.
    const Parsed<protocol::TvGroupRequest> request = protocol::parseTvGroupRequest(files, tv->fileIndex());
    // Three results are possible: an error is logged here and the step still succeeds, a value
    // leads to a request, and neither means that nothing is fetched.
    if (request.failed()) {
      qCWarning(lcLink).noquote() << "Auto-fetch error: " + request.error();
    } else if (request.hasValue()) {
      m_link.sendCommandToPlayer(
          cmd::getTvShowItems(request.value().fileName, request.value().group, tv->searchText()));
      tv->groupIndex.set(0);
    }
  });
}

MessageDispatcher::Step MessageDispatcher::ytData(const Json& value) {
  return later(protocol::parseYtData(value), [](const Json& data) {
    if (auto* yt = controller<YtController>()) yt->setYtData(data);
  });
}

MessageDispatcher::Step MessageDispatcher::ytMoreData(const Json& value) {
  return later(protocol::parseYtMoreData(value), [](const protocol::YtMorePage& page) -> Outcome {
    auto* yt = controller<YtController>();
    QString error;
    // Returning the controller's error makes apply() log it under this key and skip the steps
    // after it, such as downloads and Wi-Fi. With no controller the page is dropped without an
    // error.
    if (yt && !yt->appendYtMoreData(page, &error)) return Failure{error};
    return std::nullopt;
  });
}

MessageDispatcher::Step MessageDispatcher::ytDownloads(const Json& value) {
  return later(protocol::parseYtDownloads(value), [](const Json& list) {
    if (auto* yt = controller<YtController>()) yt->setYtDownloadList(list);
  });
}

MessageDispatcher::Step MessageDispatcher::wifiScan(const Json& value) {
  return later(protocol::parseWifiScan(value), [this](const Json& payload) {
    Json bounded = payload;
    QList<protocol::Cut> cuts;
    protocol::boundListIn(&bounded, "networks", protocol::kMaxWifiNetworks, "networks", &cuts);
    reportCuts(kWifiScan, cuts);
    if (Registry::instance().isRegistered<WifiConnectController>())
      controller<WifiConnectController>()->updateWifiScanData(bounded);
  });
}

MessageDispatcher::Step MessageDispatcher::wifiConnect(const Json& value) {
  return later(protocol::parseWifiConnect(value), [](const Json& payload) {
    if (Registry::instance().isRegistered<WifiConnectController>())
      controller<WifiConnectController>()->updateWifiConnectData(payload);
  });
}

MessageDispatcher::Step MessageDispatcher::audioDevices(const Json& value) {
  return later(protocol::parseAudioDevices(value), [this](const Json& payload) {
    Json bounded = payload;
    QList<protocol::Cut> cuts;
    protocol::boundListIn(&bounded, "audio_output_devices", protocol::kMaxAudioDevices,
                          "audio output devices", &cuts);
    reportCuts(kAudioDevices, cuts);
    // Without a registered controller the list is dropped, not kept for one that is registered
    // later; a cut has been logged by then all the same.
    if (Registry::instance().isRegistered<AudioDeviceController>())
      controller<AudioDeviceController>()->updateAudioDevicesData(bounded);
  });
}

}  // namespace korvane
