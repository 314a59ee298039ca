#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace korvane::protocol {
Q_NAMESPACE

// The player's play state. The player names it "play", "pause" or "stop"; any other text (the player is
// not bound to these three) is Unknown, which the screens treat as neither paused nor stopped.
enum class PlayState { Play, Pause, Stop, Unknown };
Q_ENUM_NS(PlayState)

// The state a text names; Unknown for any other text (the comparison keeps letter case).
[[nodiscard]] PlayState playStateFromText(const QString& text);

// The player's word for a state; empty for Unknown.
[[nodiscard]] QString playStateText(PlayState state);

}  // namespace korvane::protocol

namespace korvane {
using protocol::PlayState;
}  // namespace korvane
