/*
 * Takes over both lists in one step, with an empty array for whatever is not an array, so
 * observers can walk either one unchecked.
 */
#include "features/emoji/emoji_message_controller.h"

namespace korvane {

void EmojiMessageController::setEmojiMessages(const EmojiMessageModel& messages) {
  EmojiMessageModel& model = m_emojiMessage.edit();
  model.emoji = messages.emoji.is_array() ? messages.emoji : Json::array();
  model.message = messages.message.is_array() ? messages.message : Json::array();
  m_emojiMessage.refresh();
}

}  // namespace korvane
