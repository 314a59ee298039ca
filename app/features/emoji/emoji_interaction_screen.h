#pragma once

#include "core/helpers/json.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QScrollArea;

namespace korvane {

class ControlButton;
class EmojiCard;
class InteractionController;
class MyStorageController;
class SquareTileGrid;
class TransitionCard;
class WebsocketController;

// The interaction tab of the emoji page: the player's ten screen transitions (or auto-cycling through
// them) and 32 emojis; a tap on an emoji has the player animate it in the active transition. Portrait
// (not wider than high): the header, a strip of transition cards and the emoji grid, top to bottom;
// landscape: a 200-wide column of header and cards beside the grid. The choice of transition lives in
// InteractionController.
class EmojiInteractionScreen final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kStripHeight = 105;
  static constexpr int kColumnWidth = 200;

  EmojiInteractionScreen(InteractionController* interaction, WebsocketController* link,
                         MyStorageController* storage, QWidget* parent = nullptr);

  // The ten transitions: "name" (what the player is told) and "description" (Burmese), in order.
  [[nodiscard]] static Json transitionRecords();
  // The 32 emojis, in order.
  [[nodiscard]] static QStringList emojiTexts();

  [[nodiscard]] bool isPortrait() const { return m_portrait; }
  [[nodiscard]] const QList<TransitionCard*>& transitionCards() const { return m_cards; }
  [[nodiscard]] const QList<EmojiCard*>& emojiCards() const { return m_emojis; }
  [[nodiscard]] ControlButton* autoCycleSwitch() const { return m_switch; }
  [[nodiscard]] SquareTileGrid* emojiGrid() const { return m_grid; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* _buildTransitionHeader();
  void _buildTransitionList();
  QWidget* _buildEmojiGrid();
  void _sendInteraction(const QString& emoji);
  void applyShape(bool portrait);
  void showState();

  QPointer<InteractionController> m_interaction;
  QPointer<WebsocketController> m_link;
  QColor m_accent;
  bool m_portrait = true;
  bool m_shapeChosen = false;
  QBoxLayout* m_outer = nullptr;
  QWidget* m_column = nullptr;
  QScrollArea* m_listScroll = nullptr;
  QBoxLayout* m_list = nullptr;
  QWidget* m_divider = nullptr;
  SquareTileGrid* m_grid = nullptr;
  ControlButton* m_switch = nullptr;
  QList<TransitionCard*> m_cards;
  QList<EmojiCard*> m_emojis;
};

}  // namespace korvane
