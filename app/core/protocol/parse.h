#pragma once

#include "core/helpers/json.h"
#include "core/protocol/messages.h"
#include "core/protocol/parsed.h"
#include "core/protocol/play_state.h"
#include "data/models/emoji_message_model.h"
#include "data/models/library_row.h"
#include "features/admin/flying_text_data.h"

#include <QList>
#include <QString>

// One pure function per key of the player's messages, in the order the dispatcher processes the keys.
// Each checks every field's kind and returns the typed value, nothing (a value of a kind the key ignores)
// or the failure that ends the frame. None throws, none reads or changes any state.
namespace korvane::protocol {

// A text frame: it must be one JSON object.
[[nodiscard]] Parsed<Json> parseFrame(const QString& text);
// "servermessage": true when the player says it closes ("serveroff"); anything else is not a closing.
[[nodiscard]] bool isServerOff(const Json& value);

[[nodiscard]] Parsed<bool> parseChkAdmin(const Json& value);
[[nodiscard]] Parsed<FlyingTextData> parseFlyText(const Json& value);
[[nodiscard]] Parsed<SessionInfo> parseSessionInfo(const Json& value);
// "ssreminder": the minutes left in their text form.
[[nodiscard]] Parsed<QString> parseSessionReminder(const Json& value);
// "gas": the feature map; ignored unless an object.
[[nodiscard]] Parsed<Json> parseGas(const Json& value);
[[nodiscard]] Parsed<QueueReport> parsePlaylistItems(const Json& value);
// "getlibraries": the elements of at least 3 fields, kind as written (ignored unless a list). A refused
// element ends the list: the libraries before it come as a partial value.
[[nodiscard]] Parsed<QList<LibraryRow>> parseLibraries(const Json& value);
// "artists": ignored unless an object with an "artists" entry.
[[nodiscard]] Parsed<ArtistsPage> parseArtists(const Json& value);
// "getlibraryitemsv207": read step by step; a refused value comes with the steps read before it (at
// least an empty page).
[[nodiscard]] Parsed<LibraryItemsPage> parseLibraryItems(const Json& value);
[[nodiscard]] Parsed<int> parseAudioTracks(const Json& value);
// "cuvol": the volume in per cent.
[[nodiscard]] Parsed<double> parseVolume(const Json& value);
[[nodiscard]] Parsed<bool> parseMute(const Json& value);
[[nodiscard]] Parsed<QString> parseRepeat(const Json& value);
[[nodiscard]] Parsed<QString> parseChannel(const Json& value);
[[nodiscard]] Parsed<int> parseAudioTrack(const Json& value);
[[nodiscard]] Parsed<bool> parseOriginalRatio(const Json& value);
// "kb": the keyboard layouts; ignored unless a list.
[[nodiscard]] Parsed<QList<Json>> parseKeyboards(const Json& value);
[[nodiscard]] Parsed<int> parseCurrentIndex(const Json& value);
// "playstatechanged": any value; its text form names the state.
[[nodiscard]] Parsed<PlayState> parsePlayState(const Json& value);
// "durationchanged", "positionchanged", "duration": seconds.
[[nodiscard]] Parsed<double> parseDurationChanged(const Json& value);
[[nodiscard]] Parsed<double> parsePositionChanged(const Json& value);
[[nodiscard]] Parsed<double> parseDuration(const Json& value);
// "getplaylistcollection": the collection maps; ignored unless a list.
[[nodiscard]] Parsed<QList<Json>> parseCollections(const Json& value);
// "getcollectionitems": the rows that are lists, found up to two levels deep; other shapes are ignored.
[[nodiscard]] Parsed<QList<Json>> parseCollectionItems(const Json& value);
// "getfavoriteitems": the elements that are lists, as media rows; ignored unless a list.
[[nodiscard]] Parsed<MediaRows> parseFavorites(const Json& value);
// "geteq": ignored unless a list of at least 3 elements.
[[nodiscard]] Parsed<EqualizerReport> parseEqualizer(const Json& value);
[[nodiscard]] Parsed<EmojiMessageModel> parseEmojiMessages(const Json& value);
[[nodiscard]] Parsed<Json> parseUserFiles(const Json& value);
// "getnetworkfiles": the listing (its "filelist" a list); ignored unless an object with a "filelist".
[[nodiscard]] Parsed<Json> parseNetworkFiles(const Json& value);
// "gettvshowitemsv3": channels by group; ignored unless an object.
[[nodiscard]] Parsed<Json> parseTvChannels(const Json& value);
// "gettvshowfilev3": the channel files; ignored unless a list.
[[nodiscard]] Parsed<Json> parseTvFiles(const Json& value);
// The group request for file fileIndex of a channel-file list; nothing when the index is outside the list
// or the file has no group.
[[nodiscard]] Parsed<TvGroupRequest> parseTvGroupRequest(const Json& files, int fileIndex);
[[nodiscard]] Parsed<Json> parseYtData(const Json& value);
// "getytmoredata": ignored unless an object; a refused "result" comes with an empty page.
[[nodiscard]] Parsed<YtMorePage> parseYtMoreData(const Json& value);
[[nodiscard]] Parsed<Json> parseYtDownloads(const Json& value);
// "wifi_scan", "wifi_connect", "audio_devices_payload": the payload; ignored unless an object.
[[nodiscard]] Parsed<Json> parseWifiScan(const Json& value);
[[nodiscard]] Parsed<Json> parseWifiConnect(const Json& value);
[[nodiscard]] Parsed<Json> parseAudioDevices(const Json& value);

}  // namespace korvane::protocol
