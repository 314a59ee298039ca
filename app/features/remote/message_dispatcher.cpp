/*
 * Turns one text frame from the player into updates of the app's controllers. dispatch() parses
 * the JSON, then walks the kRows table and hands each present, non-null value to its handler, so
 * the order of the table and not of the frame decides what is applied first. Handlers check the
 * shape, filter excluded names where lists carry them, and look their controller up at that
 * moment. Some ignore a value of the wrong shape; others throw, which ends the frame but keeps
 * what earlier rows applied. Admin and session rows together choose the page.
 */
#include "features/remote/message_dispatcher.h"

#include "core/commands/tvshow_commands.h"
#include "core/helpers/registry.h"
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
#include "features/networkdrive/network_drive_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/tvshow/tevlora_controller.h"
#include "features/vidlane/yt_controller.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>

#include <cmath>
#include <limits>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace korvane {

namespace {

// A value that fails its "must be" check: the rest of the frame is dropped.
struct FrameError : std::runtime_error {
  // The text goes out as UTF-8 and dispatch() reads it back with fromUtf8, so non-Latin text
  // survives the trip through what().
  explicit FrameError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

const char* kindOf(const Json& v) { return v.type_name(); }

// Ends the handler with one form of message: a missing "onoff" reads as null and gives: "onoff"
// must be a flag, got null.
[[noreturn]] void fail(const char* key, const char* expected, const Json& v) {
  throw FrameError(QStringLiteral("\"%1\" must be %2, got %3").arg(key, expected, kindOf(v)));
}

// A null member counts as absent. Handlers call this before operator[], because on a const Json
// that operator needs the key to exist.
bool present(const Json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && !it->is_null();
}

bool flag(const char* key, const Json& v) {
  if (!v.is_boolean()) fail(key, "a flag", v);
  return v.get<bool>();
}

double number(const char* key, const Json& v) {
  if (!v.is_number()) fail(key, "a number", v);
  const double d = v.get<double>();
  if (!std::isfinite(d)) fail(key, "a finite number", v);
  return d;
}

// A real number written with a fraction part (12.0); an integer is refused.
double real(const char* key, const Json& v) {
  if (!v.is_number_float()) fail(key, "a real number", v);
  return number(key, v);
}

qint64 integer(const char* key, const Json& v) {
  // Unsigned values are tested apart because they can exceed qint64: 9223372036854775808 is
  // refused instead of wrapping to a negative number. A number with a fraction part, even 3.0, is
  // no integer here.
  if (v.is_number_unsigned()) {
    if (v.get<quint64>() > quint64(std::numeric_limits<qint64>::max())) fail(key, "an integer in range", v);
    return qint64(v.get<quint64>());
  }
  if (!v.is_number_integer()) fail(key, "an integer", v);
  return v.get<qint64>();
}

// Making a number an integer truncates toward zero (and stays within int).
int truncated(double d) {
  const double t = std::trunc(d);
  // Both bounds are tested before the cast, since casting a double outside int's range is
  // undefined: 3e9 becomes 2147483647, while -2.7 becomes -2. NaN would pass both tests, so
  // callers take the value from number(), which refuses it.
  if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(t);
}

// Clamps instead of wrapping: 5000000000 becomes 2147483647.
int intFrom(qint64 v) {
  return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Hands back the reference it was given, not a copy, so a result taken from a temporary must be
// copied in the same statement, as flyText() does with "templates".
const Json& list(const char* key, const Json& v) {
  if (!v.is_array()) fail(key, "a list", v);
  return v;
}

const Json& object(const char* key, const Json& v) {
  if (!v.is_object()) fail(key, "an object", v);
  return v;
}

QString text(const char* key, const Json& v) {
  if (!v.is_string()) fail(key, "a text", v);
  return QString::fromStdString(v.get<std::string>());
}

// Looked up anew on each call and possibly null, so handlers test the pointer and drop the value
// when no such controller is registered.
template <typename T>
T* controller() {
  return Registry::instance().find<T>();
}

// Without a registered storage controller nothing counts as excluded.
bool isExcluded(const QString& text) {
  auto* storage = controller<MyStorageController>();
  return storage && storage->settings().isExcluded(text);
}

QString nameOf(const Json& entry, const char* key) {
  if (!entry.is_object() || !present(entry, key)) return {};
  return textForm(entry[key]);
}

}  // namespace

// Order matters. The admin row precedes the session row, so a frame with both picks its page with
// the new admin flag. The play-state row precedes the duration and position rows, which write that
// state again afterwards. The current-index row follows the playlist row, so its value is stored
// last.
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

// Holds the link by reference, so the link has to outlive the dispatcher.
MessageDispatcher::MessageDispatcher(WebsocketController& link) : m_link(link) {}

void MessageDispatcher::dispatch(const QString& text) {
  // Forgets the last frame's play state; otherwise a frame with only a position would write an old
  // state again.
  m_framePlayState.reset();
  try {
    const QByteArray utf8 = text.toUtf8();
    QString parseError;
    const auto frame = parseJson(std::string_view(utf8.constData(), size_t(utf8.size())), &parseError);
    if (!frame) throw FrameError(parseError);
    if (!frame->is_object()) fail("frame", "an object", *frame);
    // A closing player logs the link out at once: no row of the same frame is applied.
    if (present(*frame, kServerMessage) && (*frame)[kServerMessage] == "serveroff") {
      qCInfo(lcLink).noquote() << "Player Server closed";
      m_link.wsLogout();
      return;
    }
    for (const Row& row : kRows) {
      auto it = frame->find(row.key);
      if (it == frame->end() || it->is_null()) continue;
      (this->*row.apply)(*it);
    }
  } catch (const std::exception& e) {
    // Catches FrameError as well as the JSON library's own exceptions, so one bad frame is logged
    // and the next is handled normally.
    qCWarning(lcLink).noquote() << "WebSocket message error: " + QString::fromUtf8(e.what());
  }
}

// ---- rows ------------------------------------------------------------------------------------------------

void MessageDispatcher::chkAdmin(const Json& value) {
  const bool accepted = flag(kChkAdmin, value);
  auto* storage = controller<MyStorageController>();
  if (!storage) return;
  // The flag is stored before the branch, because evaluateSessionRoute() reads isAdminUser from
  // these settings.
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
}

void MessageDispatcher::flyText(const Json& value) {
  const Json& v = object(kFlyText, value);
  FlyingTextData data;
  // A missing field becomes null here and fails its check, so all four are required. Nothing
  // reaches the controller until the last one has passed.
  data.isShow = flag("isShow", v.value("isShow", Json()));
  data.animation = flag("animation", v.value("animation", Json()));
  data.randomColor = flag("random_color", v.value("random_color", Json()));
  data.templates = list("templates", v.value("templates", Json()));
  if (auto* admin = controller<AdminController>()) admin->setFlyingText(std::move(data));
  if (auto* tablet = controller<TabletMainController>()) tablet->requestRebuild();
}

void MessageDispatcher::sessionInfo(const Json& value) {
  const Json& v = object(kSessionInfo, value);
  // All four fields are checked before the first one is stored, so a malformed field changes
  // nothing and causes no page change.
  const bool onoff = flag("onoff", v.value("onoff", Json()));
  const qint64 offTime = integer("sessionofftime", v.value("sessionofftime", Json()));
  const bool showHide = flag("showhide", v.value("showhide", Json()));
  const bool ended = flag("sessionend", v.value("sessionend", Json()));
  auto* admin = controller<AdminController>();
  if (!admin) return;
  admin->isSessionTimerOn.set(onoff);
  QString error;
  if (!admin->setSessionTime(offTime, &error)) throw FrameError(error);
  admin->isShowSessionTime.set(showHide);
  admin->isSessionEnded.set(ended);
  evaluateSessionRoute();
}

// Picks the page from stored state and not from the frame, so it may run after either the admin or
// the session row. Admins are just moved off the end page. For others an ended session leads to
// the end page, and a running one replaces any page except main with main. A missing navigator
// skips the page change.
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
    if (auto* tablet = controller<TabletMainController>()) tablet->setSelectedMenuIndex(tablet->lastMenuIndex());
    if (navigator) navigator->replace(AppPages::kEndSession);
  } else if (navigator && navigator->currentRoute() != AppPages::kMain) {
    navigator->replace(AppPages::kMain);
  }
}

void MessageDispatcher::sessionReminder(const Json& value) { m_link.showGlassReminder(textForm(value)); }

void MessageDispatcher::gas(const Json& value) {
  if (!value.is_object()) return;
  if (auto* data = controller<ServerDataController>()) {
    data->setGas(value);
    data->requestRebuild();  // the map is not observable: its readers rebuild
  }
}

void MessageDispatcher::playlistItems(const Json& value) {
  const Json& v = object(kPlaylistItems, value);
  // Without "currentIndex" the index is 1, and 3.9 is cut to 3; without "items" an empty list is
  // passed on. The index is stored before the list, so it stays even when setPlaylist() refuses
  // the items.
  int index = 1;
  if (present(v, "currentIndex")) index = truncated(number("currentIndex", v["currentIndex"]));
  const Json items = present(v, "items") ? list("items", v["items"]) : Json::array();
  const bool random = present(v, "randomMode") ? flag("randomMode", v["randomMode"]) : false;
  auto* data = controller<ServerDataController>();
  if (!data) return;
  data->setCurrentIndex(index);
  QString error;
  if (!data->setPlaylist(items, random, &error)) throw FrameError(error);
  if (auto* tablet = controller<TabletMainController>()) tablet->requestRebuild();
}

void MessageDispatcher::libraries(const Json& value) {
  if (!value.is_array()) return;
  auto* data = controller<ServerDataController>();
  if (!data) return;
  // Clearing comes before the loop, so an empty list leaves no libraries. Rows are appended one by
  // one, and a throw midway leaves the ones added so far.
  data->clearLibraries();
  for (const Json& row : value) {
    if (!row.is_array() || row.size() < 3) continue;
    // Lower case is used just for the comparison: [7, "Songs", "Video"] is stored with "Video"
    // unless the name is excluded, while kind "Photo" is skipped. A kind that is not text drops
    // the frame.
    const QString kind = text("library kind", row[2]).toLower();
    const QString name = row[1].is_null() ? QString() : text("library name", row[1]);
    if (isExcluded(name)) continue;
    if (kind != QLatin1String("video") && kind != QLatin1String("audio")) continue;
    data->appendLibrary({textForm(row[0]), name, text("library kind", row[2])});
  }
}

void MessageDispatcher::artists(const Json& value) {
  if (!value.is_object() || !present(value, "artists")) return;
  const Json& records = list("artists", value["artists"]);
  const qint64 limit = integer("limitpageindex", value.value("limitpageindex", Json()));
  const qint64 currentPage = integer("currentpage", value.value("currentpage", Json()));
  const qint64 totalPage = integer("totalpage", value.value("totalpage", Json()));
  // Records are collected first, so one that fails to parse leaves the shown page as it was. The
  // two page numbers are clamped to int; the limit keeps its 64 bits.
  QList<ArtistPtr> kept;
  for (const Json& record : records) {
    QString error;
    ArtistPtr artist = ArtistRecord::fromJson(record, &error);
    if (!artist) throw FrameError(error);
    if (!isExcluded(artist->artistName)) kept << artist;
  }
  if (auto* artistsController = controller<ArtistsController>())
    artistsController->setArtistsPage(std::move(kept), limit, intFrom(currentPage), intFrom(totalPage));
}

void MessageDispatcher::libraryItems(const Json& value) {
  const Json& v = object(kLibraryItems, value);
  auto* data = controller<ServerDataController>();
  if (!data) return;
  QString error;
  if (!data->setItemData(v, &error)) throw FrameError(error);
}

void MessageDispatcher::audioTracks(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setAudioTracks(truncated(number(kAudioTracks, value)));
}

void MessageDispatcher::volume(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setVolumePercent(number(kVolume, value));
}

void MessageDispatcher::mute(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setMute(flag(kMute, value));
}

void MessageDispatcher::repeat(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setRepeatMode(textForm(value));
}

void MessageDispatcher::channel(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setAudioChannel(textForm(value));
}

void MessageDispatcher::audioTrack(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setAudioTrack(truncated(number(kAudioTrack, value)));
}

void MessageDispatcher::originalRatio(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setOriginalRatio(flag(kOriginalRatio, value));
}

void MessageDispatcher::keyboards(const Json& value) {
  if (!value.is_array()) return;
  QList<Json> layouts;
  for (const Json& layout : value) layouts << layout;
  if (auto* data = controller<ServerDataController>()) data->setKeyboards(std::move(layouts));
}

void MessageDispatcher::currentIndex(const Json& value) {
  if (auto* data = controller<ServerDataController>()) data->setCurrentIndex(truncated(number(kCurrentIndex, value)));
}

void MessageDispatcher::playState(const Json& value) {
  const QString state = textForm(value);
  m_framePlayState = state;
  if (auto* data = controller<ServerDataController>()) data->setPlayState(state);
}

// Gives the frame's own play state the last word after duration or position was stored, whatever
// those setters do to it. A frame with no play state leaves the current one alone.
void MessageDispatcher::keepFramePlayState() {
  if (!m_framePlayState) return;
  if (auto* data = controller<ServerDataController>()) data->setPlayState(*m_framePlayState);
}

void MessageDispatcher::durationChanged(const Json& value) {
  const double d = number(kDurationChanged, value);
  auto* data = controller<ServerDataController>();
  if (!data) return;
  // The percentage is reset before the new length is stored; the plain duration row stores a
  // length without this reset.
  data->resetPercent();
  data->setDuration(d);
  keepFramePlayState();
}

void MessageDispatcher::positionChanged(const Json& value) {
  const double p = number(kPositionChanged, value);
  if (auto* data = controller<ServerDataController>()) data->setCurrentPosition(p);
  keepFramePlayState();
}

void MessageDispatcher::duration(const Json& value) {
  const double d = number(kDuration, value);
  if (auto* data = controller<ServerDataController>()) data->setDuration(d);
  keepFramePlayState();
}

void MessageDispatcher::collections(const Json& value) {
  if (!value.is_array()) return;
  PlaylistCollection kept;
  for (const Json& entry : value) {
    // Called for its check alone: an entry that is no object drops the frame, and the stored
    // collections stay as they were.
    object("collection entry", entry);
    if (!isExcluded(nameOf(entry, "filename"))) kept.collections << entry;
  }
  if (auto* data = controller<ServerDataController>()) data->setPlaylistCollection(std::move(kept));
}

void MessageDispatcher::collectionItems(const Json& value) {
  // The player nests the list up to two levels deep.
  const Json* rows = nullptr;
  // Accepted are a plain list, an object holding it under kCollectionItems, and that object
  // wrapped once more. rows points into value, which outlives the loop, so nothing is copied until
  // a row is kept.
  if (value.is_array()) {
    rows = &value;
  } else if (value.is_object() && present(value, kCollectionItems)) {
    const Json& inner = value[kCollectionItems];
    if (inner.is_array()) {
      rows = &inner;
    } else if (inner.is_object() && present(inner, kCollectionItems) && inner[kCollectionItems].is_array()) {
      rows = &inner[kCollectionItems];
    }
  }
  // With no list found the old items stay; an empty list does replace them.
  if (!rows) return;
  QList<Json> kept;
  for (const Json& row : *rows) {
    if (!row.is_array()) continue;
    const QString title = row.empty() || row[0].is_null() ? QString() : textForm(row[0]);
    if (!isExcluded(title)) kept << row;
  }
  if (auto* data = controller<ServerDataController>()) data->setCollectionItems(std::move(kept));
}

void MessageDispatcher::favorites(const Json& value) {
  if (!value.is_array()) return;
  MediaRows kept;
  for (const Json& fields : value) {
    // A row that is no list is skipped, but a list MediaRow cannot read drops the frame before the
    // favourites are replaced.
    if (!fields.is_array()) continue;
    QString error;
    MediaRowPtr row = MediaRow::fromJson(fields, &error);
    if (!row) throw FrameError(error);
    if (!isExcluded(row->title())) kept << row;
  }
  if (auto* data = controller<ServerDataController>()) data->setFavoriteItems(std::move(kept));
}

void MessageDispatcher::equalizer(const Json& value) {
  // Expects band values, tempo and key in that order. [[0, 3.5], 1.0, -2.0] passes; [[0, 3.5], 1,
  // -2.0] drops the frame, because real() refuses the integer tempo while bands may be integers.
  if (!value.is_array() || value.size() < 3) return;
  const Json& bands = list("band values", value[0]);
  QList<double> bandValues;
  for (const Json& band : bands) bandValues << number("band value", band);
  const double tempo = real("tempo", value[1]);
  const double key = real("key", value[2]);
  if (auto* eq = controller<EqualizerController>()) eq->setFromPlayer(std::move(bandValues), tempo, key);
}

void MessageDispatcher::emojiMessages(const Json& value) {
  const Json& v = object(kEmojiMessages, value);
  const Json emoji = present(v, "emoji") ? list("emoji", v["emoji"]) : Json::array();
  const Json message = present(v, "message") ? list("message", v["message"]) : Json::array();
  if (auto* emojiController = controller<EmojiMessageController>()) emojiController->setEmojiMessages(emoji, message);
}

void MessageDispatcher::userFiles(const Json& value) {
  const Json& v = object(kUserFiles, value);
  if (auto* upload = controller<FileUploadController>()) upload->setUserFiles(v);
}

void MessageDispatcher::networkFiles(const Json& value) {
  if (!value.is_object() || !present(value, "filelist")) return;
  const Json& entries = list("filelist", value["filelist"]);
  // Works on a copy, so the other members, such as "root", pass through and only "filelist" is
  // swapped for the filtered one.
  Json listing = value;
  Json kept = Json::array();
  for (const Json& entry : entries) {
    if (!isExcluded(nameOf(entry, "name"))) kept.push_back(entry);
  }
  listing["filelist"] = std::move(kept);
  if (auto* drive = controller<NetworkDriveController>()) drive->setNetworkFiles(listing);
}

void MessageDispatcher::tvChannels(const Json& value) {
  if (!value.is_object()) return;
  if (auto* tv = controller<TevloraController>()) tv->setChannels(value);
}

void MessageDispatcher::tvFiles(const Json& value) {
  if (!value.is_array()) return;
  auto* tv = controller<TevloraController>();
  if (!tv) return;
  // The list is stored first and stays stored whatever happens in the fetch below, which asks for
  // the first group of the selected file.
  tv->setChannelFiles(value);
  if (value.empty()) return;
  // The inner try keeps a failed fetch from ending the frame, so later rows still run.
  try {
    const int i = tv->fileIndex();
    // Negative values are ruled out before the cast, where -1 would become a huge index; with
    // three files 0 to 2 pass.
    if (i < 0 || size_t(i) >= value.size()) return;
    const Json& file = value[size_t(i)];
    if (!file.is_object()) throw FrameError(QStringLiteral("a channel file must be an object"));
    const QString name = text("filename", file.value("filename", Json()));
    if (present(file, "groupdata") && file["groupdata"].is_array() && !file["groupdata"].empty()) {
      const Json& first = file["groupdata"][0];
      if (!first.is_array() || first.empty()) throw FrameError(QStringLiteral("a channel group must be a list"));
      const QString group = textForm(first[0]);
      m_link.sendCommandToPlayer(cmd::getTvShowItems(name, group, tv->searchText()));
      tv->groupIndex.set(0);
    }
  } catch (const std::exception& e) {
    qCWarning(lcLink).noquote() << "Auto-fetch error: " + QString::fromUtf8(e.what());
  }
}

void MessageDispatcher::ytData(const Json& value) {
  const Json& v = object(kYtData, value);
  if (auto* yt = controller<YtController>()) yt->setYtData(v);
}

void MessageDispatcher::ytMoreData(const Json& value) {
  if (!value.is_object()) return;
  auto* yt = controller<YtController>();
  if (!yt) return;
  QString error;
  // False without an error text is accepted silently; false with one drops the rest of the frame.
  if (!yt->appendYtMoreData(value, &error) && !error.isEmpty()) throw FrameError(error);
}

void MessageDispatcher::ytDownloads(const Json& value) {
  const Json& v = object(kYtDownloads, value);
  if (auto* yt = controller<YtController>()) yt->setYtDownloadList(v);
}

void MessageDispatcher::wifiScan(const Json& value) {
  // The pointer from controller() is used below without a null test, so the registration check has
  // to come first.
  if (!value.is_object() || !Registry::instance().isRegistered<WifiConnectController>()) return;
  controller<WifiConnectController>()->updateWifiScanData(value);
}

void MessageDispatcher::wifiConnect(const Json& value) {
  if (!value.is_object() || !Registry::instance().isRegistered<WifiConnectController>()) return;
  controller<WifiConnectController>()->updateWifiConnectData(value);
}

void MessageDispatcher::audioDevices(const Json& value) {
  // A report that arrives while no audio device controller is registered is ignored, not kept for
  // later.
  if (!value.is_object() || !Registry::instance().isRegistered<AudioDeviceController>()) return;
  controller<AudioDeviceController>()->updateAudioDevicesData(value);
}

}  // namespace korvane
