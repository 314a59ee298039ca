#pragma once

#include "core/helpers/json.h"
#include "core/protocol/bounds.h"
#include "core/protocol/parsed.h"
#include "core/protocol/play_state.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {

class WebsocketController;

// Turns each text frame of the player into observable state. A frame is one JSON object; the keys below
// are processed in this fixed order whatever their order in the frame. Each row parses its value (core/
// protocol) and hands the typed result to its controller. A value of the wrong type ends the frame (what
// came before stays); anything else a frame holds is ignored.
//
// Reading and applying are two steps: prepare() parses the text and every key's value and touches nothing
// else, so it may run on another thread; apply() hands the values to the controllers on the UI thread.
class MessageDispatcher final {
 public:
  // A row ends the frame by returning its failure.
  using Outcome = std::optional<protocol::Failure>;
  // One key's parsed value, waiting to be handed to its controller (UI thread).
  using Step = std::function<Outcome()>;
  // A frame read: the steps of the keys it holds, in processing order, or why it is dropped.
  struct Prepared {
    QString error;  // not empty: the frame is not a JSON object (or too deep), logged and dropped
    bool serverOff = false;
    std::vector<std::pair<const char*, Step>> steps;
  };

  explicit MessageDispatcher(WebsocketController& link);

  // Never throws. Reads no controller and changes nothing: the steps run only when applied.
  [[nodiscard]] Prepared prepare(const QString& text);
  // Never throws: a value that fails its check is logged and the frame dropped from that point on.
  void apply(const Prepared& frame);
  // Both at once.
  void dispatch(const QString& text);
  // A frame that is dropped whole (Prepared::error) is only logged, on any thread.
  static void logDropped(const Prepared& frame);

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
  // Each row's function parses its value on the calling thread and returns what applying it does.
  struct Row {
    const char* key;
    Step (MessageDispatcher::*prepare)(const Json& value);
  };
  static const Row kRows[];

  Step chkAdmin(const Json& value);
  Step flyText(const Json& value);
  Step sessionInfo(const Json& value);
  Step sessionReminder(const Json& value);
  Step gas(const Json& value);
  Step playlistItems(const Json& value);
  Step libraries(const Json& value);
  Step artists(const Json& value);
  Step libraryItems(const Json& value);
  Step audioTracks(const Json& value);
  Step volume(const Json& value);
  Step mute(const Json& value);
  Step repeat(const Json& value);
  Step channel(const Json& value);
  Step audioTrack(const Json& value);
  Step originalRatio(const Json& value);
  Step keyboards(const Json& value);
  Step currentIndex(const Json& value);
  Step playState(const Json& value);
  Step durationChanged(const Json& value);
  Step positionChanged(const Json& value);
  Step duration(const Json& value);
  Step collections(const Json& value);
  Step collectionItems(const Json& value);
  Step favorites(const Json& value);
  Step equalizer(const Json& value);
  Step emojiMessages(const Json& value);
  Step userFiles(const Json& value);
  Step networkFiles(const Json& value);
  Step tvChannels(const Json& value);
  Step tvFiles(const Json& value);
  Step ytData(const Json& value);
  Step ytMoreData(const Json& value);
  Step ytDownloads(const Json& value);
  Step wifiScan(const Json& value);
  Step wifiConnect(const Json& value);
  Step audioDevices(const Json& value);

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
