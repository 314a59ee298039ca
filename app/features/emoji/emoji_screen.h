#pragma once

#include "core/helpers/json.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

class QLineEdit;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace korvane {

class ControlButton;
class EmojiInteractionScreen;
class EmojiMessageController;
class InteractionController;
class MessageRow;
class MyStorageController;
class ServerDataController;
class TabletMainController;
class SquareTileGrid;
class WebsocketController;

// The emoji and message page: a message field with its send button, the tabs "Interaction" (only when
// the player grants "ar" at build time), "MESSAGES" and "EMOJIS", and a strip of three quick reactions
// over every tab. It keeps no state: the field's text lives in EmojiMessageController, the transition in
// InteractionController. Enter in the field sends nothing; a message from the send button leaves the
// field only once the link has taken it.
class EmojiScreen final : public QWidget {
  Q_OBJECT
 public:
  EmojiScreen(EmojiMessageController* messages, WebsocketController* link, MyStorageController* storage,
              TabletMainController* tablet, InteractionController* interaction, ServerDataController* data,
              QWidget* parent = nullptr);

  [[nodiscard]] QLineEdit* messageField() const { return m_field; }
  [[nodiscard]] ControlButton* sendButton() const { return m_send; }
  [[nodiscard]] QTabBar* tabBar() const { return m_tabs; }
  [[nodiscard]] QStringList tabTitles() const;
  [[nodiscard]] EmojiInteractionScreen* interactionTab() const { return m_interactionTab; }
  [[nodiscard]] const QList<MessageRow*>& messageRows() const { return m_rows; }
  [[nodiscard]] SquareTileGrid* emojiGrid() const { return m_grid; }
  [[nodiscard]] QWidget* quickActions() const { return m_quick; }

  void showTab(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildAppBar();
  QWidget* _buildGlassInput();
  QWidget* _buildMessageList();
  QWidget* _buildEmojiGrid();
  QWidget* _buildVerticalQuickActions();
  ControlButton* _quickVerticalBtn(char16_t glyph, const QString& label, const QString& word);
  void _handleSend();
  void _handleQuickReaction(const QString& word);
  void showMessages(const Json& messages);
  void showEmojis(const Json& emojis);
  void placeQuickActions();
  [[nodiscard]] bool isInteractionCurrent() const;

  QPointer<EmojiMessageController> m_messages;
  QPointer<WebsocketController> m_link;
  TabletMainController* m_tablet;
  QPointer<InteractionController> m_interaction;
  QColor m_accent;
  bool m_hasInteraction = false;

  QLineEdit* m_field = nullptr;
  ControlButton* m_send = nullptr;
  QTabBar* m_tabs = nullptr;
  QStackedWidget* m_pages = nullptr;
  EmojiInteractionScreen* m_interactionTab = nullptr;
  QWidget* m_messageList = nullptr;
  QVBoxLayout* m_messageColumn = nullptr;
  QList<MessageRow*> m_rows;
  SquareTileGrid* m_grid = nullptr;
  QWidget* m_quick = nullptr;
  // A horizontal drag over the tab pages changes the tab.
  bool m_swiping = false;
  QPointF m_swipeFrom;
};

}  // namespace korvane
