#include "core/protocol/play_state.h"

namespace korvane::protocol {

PlayState playStateFromText(const QString& text) {
  if (text == u"play") return PlayState::Play;
  if (text == u"pause") return PlayState::Pause;
  if (text == u"stop") return PlayState::Stop;
  return PlayState::Unknown;
}

QString playStateText(PlayState state) {
  switch (state) {
    case PlayState::Play:
      return QStringLiteral("play");
    case PlayState::Pause:
      return QStringLiteral("pause");
    case PlayState::Stop:
      return QStringLiteral("stop");
    case PlayState::Unknown:
      break;
  }
  return {};
}

}  // namespace korvane::protocol
