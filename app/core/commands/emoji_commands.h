#pragma once

#include "core/helpers/command_builder.h"

#include <QString>
#include <QStringView>

// The commands of the emoji and message page and of its interaction tab (single-quoted object texts).
namespace korvane::cmd {

// {'cmdsendmessage': '<text>'}: a message on the player's screen; typed text as Source::User.
[[nodiscard]] QString sendMessage(QStringView text, Source source);
// {'cmdemojiid': '<id>'}: one of the player's emoji images, by its id as text.
[[nodiscard]] QString emojiId(QStringView id);
// {'interaction': {'type': '<transition>', 'icon': '<icon>'}}: the player animates the icon over its screen
// in the named way; a typed icon as Source::User.
[[nodiscard]] QString interaction(QStringView transition, QStringView icon, Source iconSource);

}  // namespace korvane::cmd
