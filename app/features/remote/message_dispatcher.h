#pragma once

#include "core/helpers/json.h"

#include <QString>

#include <optional>

namespace korvane {

class WebsocketController;

// Turns each text frame of the player into observable state. A frame is one JSON object; the keys below
// are processed in this fixed order whatever their order in the frame. A value of the wrong type ends the
// frame (what came before stays); anything else a frame holds is ignored.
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
  struct Row {
    const char* key;
    void (MessageDispatcher::*apply)(const Json& value);
  };
  static const Row kRows[];

  void chkAdmin(const Json& value);
  void flyText(const Json& value);
  void sessionInfo(const Json& value);
  void sessionReminder(const Json& value);
  void gas(const Json& value);
  void playlistItems(const Json& value);
  void libraries(const Json& value);
  void artists(const Json& value);
  void libraryItems(const Json& value);
  void audioTracks(const Json& value);
  void volume(const Json& value);
  void mute(const Json& value);
  void repeat(const Json& value);
  void channel(const Json& value);
  void audioTrack(const Json& value);
  void originalRatio(const Json& value);
  void keyboards(const Json& value);
  void currentIndex(const Json& value);
  void playState(const Json& value);
  void durationChanged(const Json& value);
  void positionChanged(const Json& value);
  void duration(const Json& value);
  void collections(const Json& value);
  void collectionItems(const Json& value);
  void favorites(const Json& value);
  void equalizer(const Json& value);
  void emojiMessages(const Json& value);
  void userFiles(const Json& value);
  void networkFiles(const Json& value);
  void tvChannels(const Json& value);
  void tvFiles(const Json& value);
  void ytData(const Json& value);
  void ytMoreData(const Json& value);
  void ytDownloads(const Json& value);
  void wifiScan(const Json& value);
  void wifiConnect(const Json& value);
  void audioDevices(const Json& value);

  // A play state given by this frame outlives the position and duration reports of the same frame.
  void keepFramePlayState();
  void evaluateSessionRoute();

  WebsocketController& m_link;
  std::optional<QString> m_framePlayState;
};

}  // namespace korvane
