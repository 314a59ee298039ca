#pragma once

#include "core/helpers/json.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace korvane {

class CollectionCard;
class ItemMenuPanel;
class PlaylisCollectionDetailController;
class ServerDataController;
class TabletMainController;
class ToolIconButton;
class WebsocketController;

// The items of one saved collection: asks the player for them once it is on screen, shows them as cards
// whose menu plays or queues one item, and offers "Add All" and "Switch" (replace the queue, after a
// confirmation). Both bulk buttons act only on items known to be this collection's, so they wait for
// the answer to this page's request.
class PlaylistCollectionDetailScreen final : public QWidget {
  Q_OBJECT
 public:
  PlaylistCollectionDetailScreen(WebsocketController* link, PlaylisCollectionDetailController* detail,
                                 ServerDataController* data, TabletMainController* tablet,
                                 QWidget* parent = nullptr);

  [[nodiscard]] QList<CollectionCard*> cards() const;
  [[nodiscard]] bool isShowingEmptyState() const;
  [[nodiscard]] ToolIconButton* addAllButton() const { return m_addAll; }
  [[nodiscard]] ToolIconButton* switchButton() const { return m_switch; }
  [[nodiscard]] ItemMenuPanel* openMenu() const;

  // Opens the item menu of card i (a tap on the card or its dots).
  void _showItemMenu(int i);
  void _addAll();
  void _showSwitchConfirmation();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* _buildTitleBar();
  QWidget* _buildSideBar();
  void _buildItems();
  void showBulkState();
  void send(const QString& command);
  [[nodiscard]] QString name() const;

  QPointer<WebsocketController> m_link;
  QPointer<PlaylisCollectionDetailController> m_detail;
  QPointer<ServerDataController> m_data;
  QPointer<TabletMainController> m_tablet;
  QColor m_accent;
  bool m_requested = false;
  QLabel* m_title = nullptr;
  QWidget* m_empty = nullptr;
  QScrollArea* m_scroll = nullptr;
  QVBoxLayout* m_list = nullptr;
  ToolIconButton* m_addAll = nullptr;
  ToolIconButton* m_switch = nullptr;
  QList<Json> m_shown;  // the rows the cards show
  QPointer<ItemMenuPanel> m_menu;
};

}  // namespace korvane
