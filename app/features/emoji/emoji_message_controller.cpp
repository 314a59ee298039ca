/*
 * Replaces both lists in one edit followed by a single refresh, so readers never see new emojis
 * beside old messages.
 */
#include "features/emoji/emoji_message_controller.h"

namespace korvane {

void EmojiMessageController::setEmojiMessages(const Json& emoji, const Json& message) {
  EmojiMessageModel& model = m_emojiMessage.edit();
  model.emoji = emoji.is_array() ? emoji : Json::array();
  model.message = message.is_array() ? message : Json::array();
  m_emojiMessage.refresh();
}

}  // namespace korvane
