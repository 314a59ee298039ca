#pragma once

#include "core/helpers/json.h"
#include "core/protocol/bounds.h"
#include "core/protocol/parsed.h"
#include "core/protocol/play_state.h"

#include <QHash>
#include <QString>

#include <optional>

namespace korvane {

class WebsocketController;

// Turns each text frame of the player into observable state. A frame is one JSON object; the keys below
// are processed in this fixed order whatever their order in the frame. Each row parses its value (core/
// protocol) and hands the typed result to its controller. A value of the wrong type ends the frame (what
// came before stays); anything else a frame holds is ignored.
class MessageDispatcher final {
 public:
  explicit MessageDispatcher(WebsocketController& link);

  // Never throws: a frame that is not a JSON object, or a value that fails its check, is logged and
  // dropped from that point on.
  void dispatch(const QString& text);

  // The keys in processing order.
  static constexpr const char* kServerMessage = "servermessage";
  static constexpr const char* kChkAdmin = "chkadmin";
  static constexpr const char* kFlyText = "flytxt";
  static constexpr const char* kSessionInfo = "sessioninfo";
  static constexpr const char* kSessionReminder = "ssreminder";
  static constexpr const char* kGas = "gas";
  static constexpr const char* kPlaylistItems = "getplaylistitems";
  static constexpr const char* kLibraries = "getlibraries";
  static constexpr const char* kArtists = "artists";
  static constexpr const char* kLibraryItems = "getlibraryitemsv207";
  static constexpr const char* kAudioTracks = "audiotracks";
  static constexpr const char* kVolume = "cuvol";
  static constexpr const char* kMute = "cumute";
  static constexpr const char* kRepeat = "curepeat";
  static constexpr const char* kChannel = "cuch";
  static constexpr const char* kAudioTrack = "cuat";
  static constexpr const char* kOriginalRatio = "cuoriratio";
  static constexpr const char* kKeyboards = "kb";
  static constexpr const char* kCurrentIndex = "currentIndex";
  static constexpr const char* kPlayState = "playstatechanged";
  static constexpr const char* kDurationChanged = "durationchanged";
  static constexpr const char* kPositionChanged = "positionchanged";
  static constexpr const char* kDuration = "duration";
  static constexpr const char* kCollections = "getplaylistcollection";
  static constexpr const char* kCollectionItems = "getcollectionitems";
  static constexpr const char* kFavorites = "getfavoriteitems";
  static constexpr const char* kEqualizer = "geteq";
  static constexpr const char* kEmojiMessages = "getemojimsg";
  static constexpr const char* kUserFiles = "getuserfiles";
  static constexpr const char* kNetworkFiles = "getnetworkfiles";
  static constexpr const char* kTvChannels = "gettvshowitemsv3";
  static constexpr const char* kTvFiles = "gettvshowfilev3";
  static constexpr const char* kYtData = "getytdata";
  static constexpr const char* kYtMoreData = "getytmoredata";
  static constexpr const char* kYtDownloads = "ytdownloadlist";
  static constexpr const char* kWifiScan = "wifi_scan";
  static constexpr const char* kWifiConnect = "wifi_connect";
  static constexpr const char* kAudioDevices = "audio_devices_payload";

 private:
  // A row ends the frame by returning its failure.
  using Outcome = std::optional<protocol::Failure>;
  struct Row {
    const char* key;
    Outcome (MessageDispatcher::*apply)(const Json& value);
  };
  static const Row kRows[];

  Outcome chkAdmin(const Json& value);
  Outcome flyText(const Json& value);
  Outcome sessionInfo(const Json& value);
  Outcome sessionReminder(const Json& value);
  Outcome gas(const Json& value);
  Outcome playlistItems(const Json& value);
  Outcome libraries(const Json& value);
  Outcome artists(const Json& value);
  Outcome libraryItems(const Json& value);
  Outcome audioTracks(const Json& value);
  Outcome volume(const Json& value);
  Outcome mute(const Json& value);
  Outcome repeat(const Json& value);
  Outcome channel(const Json& value);
  Outcome audioTrack(const Json& value);
  Outcome originalRatio(const Json& value);
  Outcome keyboards(const Json& value);
  Outcome currentIndex(const Json& value);
  Outcome playState(const Json& value);
  Outcome durationChanged(const Json& value);
  Outcome positionChanged(const Json& value);
  Outcome duration(const Json& value);
  Outcome collections(const Json& value);
  Outcome collectionItems(const Json& value);
  Outcome favorites(const Json& value);
  Outcome equalizer(const Json& value);
  Outcome emojiMessages(const Json& value);
  Outcome userFiles(const Json& value);
  Outcome networkFiles(const Json& value);
  Outcome tvChannels(const Json& value);
  Outcome tvFiles(const Json& value);
  Outcome ytData(const Json& value);
  Outcome ytMoreData(const Json& value);
  Outcome ytDownloads(const Json& value);
  Outcome wifiScan(const Json& value);
  Outcome wifiConnect(const Json& value);
  Outcome audioDevices(const Json& value);

  void evaluateSessionRoute();
  // Logs what the bounds of one key cut from this frame; the same cut as that key's last one is not
  // logged again.
  void reportCuts(const char* key, const QList<protocol::Cut>& cuts);
  // A position or duration report of this frame means the player plays, unless the frame itself names
  // its play state: that one stands.
  void settleFramePlayState();

  WebsocketController& m_link;
  std::optional<PlayState> m_framePlayState;
  bool m_frameReportsProgress = false;
  QHash<QString, QString> m_lastCuts;
};

}  // namespace korvane
