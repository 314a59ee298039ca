#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "data/models/emoji_message_model.h"

namespace korvane {

// The player's emojis and prepared messages, and the emoji page's message box.
class EmojiMessageController final : public Controller {
  Q_OBJECT
 public:
  const Observable<EmojiMessageModel>& emojiMessage = m_emojiMessage;
  TextValue messageController;

  // The lists of "getemojimsg" ("emoji", "message"); a value that is not a list counts as empty.
  void setEmojiMessages(const EmojiMessageModel& model);

 private:
  Observable<EmojiMessageModel> m_emojiMessage;
};

}  // namespace korvane
