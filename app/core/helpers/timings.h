#pragma once

namespace korvane {

// Every protocol timer period of the app, in milliseconds, in one place so that tests can shorten them
// all at once (Timings::current().scale(0.05)).
struct Timings {
  // link
  int pingMs = 3000;
  int connectReadyTimeoutMs = 2000;
  int connectRetryGapMs = 1000;
  int connectAttempts = 3;
  int silenceGuardMs = 30000;
  int reconnectLockMs = 1000;
  // The reconnect back-off counts whole "seconds" (2, 4, 8, 16, 30); this is the length of one.
  int backoffSecondMs = 1000;
  int autoConnectCooldownMs = 2000;
  int networkEventDelayMs = 300;
  int tornDownCooldownResetMs = 1000;
  // A command left unsent by a lost link goes out on the next link only within this time of its send.
  int keptCommandMaxAgeMs = 3000;
  // The player reads nothing: this long with more than the outbox's bound unsent is a lost link.
  int unsentStallMs = 5000;
  // reachability probe
  int probeInfoTimeoutMs = 1500;
  int probeLegacyTimeoutMs = 1200;
  int probeFailedWaitMs = 1000;
  // polls and delayed pairs
  int downloadPollMs = 1000;
  int delayedPairMs = 200;
  // player discovery
  int discoveryInfoTimeoutMs = 1500;         // a saved player's "/api/info"
  int discoveryNetworkInfoTimeoutMs = 1800;  // an address of the network pass
  int discoveryLegacyTimeoutMs = 1200;       // "/remoteapp" of an older player
  // QR pairing
  int qrPermissionWaitMs = 1500;  // after the camera permission, before the first start
  int cameraRetryGapMs = 500;     // between failed camera starts
  int qrSettleMs = 1500;          // camera stopped after a code, before the network is read
  // screens
  int splashBlinkMs = 2000;
  int splashLeaveMs = 5000;
  int clockTickMs = 1000;
  // library pages
  int itemsPageTimeoutMs = 5000;    // a next page of library items without answer frees the loading flag
  int artistsPageTimeoutMs = 3000;  // the same for a next page of artists
  int ytMorePageTimeoutMs = 5000;   // the same for a next page of online-video results
  int itemMenuDelayMs = 200;        // a tap on a library row highlights it, then opens its menu
  int queueMenuActionMs = 100;      // a queue row's menu choice runs this much after the menu closed
  int longPressMs = 500;            // a press held this long on a row or an avatar is a long press
  int unlockBusyMs = 2000;          // the settings lock card's busy state after an unlock request
  // live-interaction pages
  int eqPanelSlideMs = 400;    // the equalizer's sliding tempo-and-key panel
  int transitionCardMs = 300;  // a transition card lighting up or going dim
  int onAirPulseMs = 1500;     // one beat of the on-air pulse
  int visualizerStepMs = 70;   // a visualiser bar moving to its new height
  int micLevelMs = 50;         // least time between two microphone level updates
  // coalescing of bursts of state changes into one rebuild
  int burstDelayMs = 16;
  int burstMaxMs = 100;
  // device players
  int slowLoadHintMs = 3000;       // the stream page's "taking longer" hint
  int playPauseGuardMs = 100;      // a second play/pause within this is ignored
  int titleRetryMs = 2000;         // the embed page's title is read once more after this
  int playVideoTimeoutMs = 15000;  // the player's "/play_video" answer
  int streamResolveTimeoutMs = 30000;
  int imageLoadTimeoutMs = 10000;
  int uploadIdleTimeoutMs = 30000;  // an upload moving no byte for this long is given up
  // After the last byte of an upload is out, the player stores the file before it answers.
  int uploadAnswerTimeoutMs = 300000;
  // admin page: the player's answer to a device list or Wi-Fi scan, and to a Wi-Fi join
  int adminListTimeoutMs = 15000;
  int wifiJoinTimeoutMs = 60000;
  // TV channels
  int tvSearchDebounceMs = 500;  // the channel search waits this long after the last change

  static Timings& current();
  // Multiplies every period (not the attempt count) by factor, at least 1 ms each.
  void scale(double factor);
};

}  // namespace korvane
