/*
 * Fills the single-quoted emoji, message and interaction patterns; where a text may be typed or
 * come from the player, the caller's Source travels with it into Arg::quoted.
 */
#include "core/commands/emoji_commands.h"

namespace korvane::cmd {

QString sendMessage(QStringView text, Source source) {
  return fill(u"{'cmdsendmessage': '%1'}", {Arg::quoted(text, source)});
}

QString emojiId(QStringView id) { return fill(u"{'cmdemojiid': '%1'}", {Arg::player(id)}); }

QString interaction(QStringView transition, QStringView icon, Source iconSource) {
  return fill(u"{'interaction': {'type': '%1', 'icon': '%2'}}",
              {Arg::player(transition), Arg::quoted(icon, iconSource)});
}

}  // namespace korvane::cmd
