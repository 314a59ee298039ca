#pragma once

#include "core/helpers/json.h"

#include <QList>
#include <QString>

// What one message can make the screens build. Each count below becomes widgets (a chip, a tile, a tab, a
// key, a row); a player never really has more, so a message that claims more is cut to the bound and the
// cut is reported. None of these reads or changes any state.
namespace korvane::protocol {

// Audio tracks of one medium: a Blu-ray disc carries at most 32 audio streams, more than any other
// format a player meets; the bar and the remote panel draw a chip per track.
inline constexpr int kMaxAudioTracks = 32;
// Libraries, both kinds together: each is a folder the owner adds by hand on the player; home and the
// library choice show a tile each.
inline constexpr int kMaxLibraries = 200;
// Search keyboard layouts (a tab and a page each), their rows and the keys of a row: a player offers a
// few languages of about five rows of a dozen keys.
inline constexpr int kMaxKeyboards = 16;
inline constexpr int kMaxKeyboardRows = 12;
inline constexpr int kMaxKeysPerRow = 32;
// Audio output endpoints of the player's machine: sound cards and display outputs, a dozen at most.
inline constexpr int kMaxAudioDevices = 64;
// Networks of one Wi-Fi scan: a dense block of flats shows about a hundred.
inline constexpr int kMaxWifiNetworks = 200;
// Disk drives of the player's machine: drive letters run from A to Z.
inline constexpr int kMaxDrives = 32;
// Flying-text templates: each is written by the owner on the admin page.
inline constexpr int kMaxFlyingTextTemplates = 100;

// What a bound cut: how many of what the message held, and how many were kept.
struct Cut {
  QString what;
  qint64 had = 0;
  int kept = 0;
};

// "2147483647 audio tracks, 32 kept; ..."
[[nodiscard]] QString describe(const QList<Cut>& cuts);

// The number of audio tracks within its bound.
[[nodiscard]] int boundedAudioTracks(int count, QList<Cut>* cuts);
// Cuts a list to its first max elements; anything other than a list stays as it is.
void boundList(Json* list, int max, const char* what, QList<Cut>* cuts);
// The same for the list under key of an object.
void boundListIn(Json* object, const char* key, int max, const char* what, QList<Cut>* cuts);
// The keyboard layouts within their bounds: the layouts, the rows of each and the keys of each row.
[[nodiscard]] QList<Json> boundedKeyboards(const QList<Json>& layouts, QList<Cut>* cuts);

}  // namespace korvane::protocol
