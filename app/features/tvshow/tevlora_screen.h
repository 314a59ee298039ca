#pragma once

#include "core/commands/send_function.h"
#include "features/tvshow/channel_popup_menu.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace korvane {

class ChannelCard;
class OverlaySidebar;
class TevloraController;
class ToolIconButton;

// The TV channel browser (page 7): the search, a drawer with the open channel file and its groups, and a
// grid of the open group's channels. A card opens the channel menu; its heart keeps the channel among the
// favourite channels (page 71).
class TevloraScreen final : public QWidget {
  Q_OBJECT
 public:
  TevloraScreen(TevloraController* tevlora, const ChannelMenuControllers& controllers,
                QWidget* parent = nullptr);

  // Grid columns for a screen width: 2 below 600, 3 below 1000, else 5.
  [[nodiscard]] static int columnCountFor(int width);
  // The drawer's width for a screen width: 280, or 80 % below 600.
  [[nodiscard]] static int drawerWidthFor(int width);
  [[nodiscard]] int _getResponsiveColumnCount() const { return columnCountFor(width()); }

  void onSearch(const QString& text);
  void _moveFile(int step);
  void openDrawer();
  void closeDrawer();
  [[nodiscard]] bool isDrawerOpen() const;
  [[nodiscard]] QWidget* drawer() const;
  [[nodiscard]] QLineEdit* searchField() const { return m_search; }
  [[nodiscard]] QList<ChannelCard*> cards() const { return m_cards; }
  [[nodiscard]] QLabel* favoriteCount() const { return m_badgeCount; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildTopBar();
  QWidget* _buildEmptyState(QWidget* parent);
  QWidget* _buildDrawerHeader(QWidget* parent);
  QWidget* _buildGroupList(QWidget* parent);
  void _buildMain();
  void _buildDrawer();
  void _layoutGrid();
  void _showPop(QPoint position, const QStringList& row);
  void _toggleFavorite(const QStringList& row);
  void _saveFavChannelslist();
  void _handleRefresh();
  void _selectGroup(int index);
  void _updateFavorites();
  void _placeOverlays();
  void _raiseOverlays();
  void scheduleRebuild();
  [[nodiscard]] SendFunction sendFunction() const;

  QPointer<TevloraController> m_tevlora;
  ChannelMenuControllers m_c;
  QColor m_accent;
  QLineEdit* m_search = nullptr;
  QLabel* m_badgeCount = nullptr;
  QVBoxLayout* m_mainLayout = nullptr;
  QWidget* m_main = nullptr;
  QScrollArea* m_scroll = nullptr;
  QWidget* m_gridHost = nullptr;
  QGridLayout* m_grid = nullptr;
  QList<ChannelCard*> m_cards;
  QWidget* m_scrim = nullptr;
  OverlaySidebar* m_drawer = nullptr;
  QWidget* m_drawerBody = nullptr;
  ToolIconButton* m_remote = nullptr;
  int m_columns = 0;
  bool m_rebuildQueued = false;
  bool m_searchedOnce = false;
};

}  // namespace korvane
