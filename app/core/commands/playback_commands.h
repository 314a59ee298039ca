#pragma once

#include <QString>

// The player's transport, volume, audio and display commands ("{'send':{'cmd':...}}").
namespace korvane::cmd {

[[nodiscard]] QString play();  // play or pause, the player toggles
[[nodiscard]] QString stop();
[[nodiscard]] QString previous();      // prev
[[nodiscard]] QString next();          // nxt
[[nodiscard]] QString fastBackward();  // fb
[[nodiscard]] QString fastForward();   // ff
[[nodiscard]] QString volumeDown();    // vol_minus
[[nodiscard]] QString volumeUp();      // vol_plus
[[nodiscard]] QString mute();
[[nodiscard]] QString toggleQr();          // the QR code on the TV
[[nodiscard]] QString videoRatio();        // vratio
[[nodiscard]] QString onScreenControls();  // v_ctrlbar
[[nodiscard]] QString onScreenPlaylist();  // v_playlist
[[nodiscard]] QString channelLeft();       // achl
[[nodiscard]] QString channelStereo();     // achs
[[nodiscard]] QString channelRight();      // achr
[[nodiscard]] QString toggleRandomMode();
[[nodiscard]] QString sing();
// {'send':{'cmd':'atrack', 'opt':'<k>'}}, k counted from 1.
[[nodiscard]] QString audioTrack(int track);

}  // namespace korvane::cmd
