#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QStackedWidget;

namespace korvane {

class ItemMenuPanel;
class LibraryDetailController;
class MyStorageController;
class PlaylistController;
class QueueListView;
class QueueRowsModel;
class ServerDataController;
class ToolIconButton;
class WebsocketController;

// The player's queue: jump to a row, reorder rows, mark and remove them, and the queue-wide repeat,
// random, shuffle, clear and save. It draws the queue that the player reports and keeps none of its own;
// its only state is whether its action bar is open.
class PlaylistScreen final : public QWidget {
  Q_OBJECT
 public:
  struct Controllers {
    ServerDataController* data = nullptr;
    WebsocketController* link = nullptr;
    MyStorageController* storage = nullptr;
    LibraryDetailController* library = nullptr;  // the show-file-name switch
    PlaylistController* playlist = nullptr;      // the queue list's scrolling
  };
  explicit PlaylistScreen(const Controllers& controllers, QWidget* parent = nullptr);

  [[nodiscard]] QueueListView* list() const { return m_list; }
  [[nodiscard]] bool isActionBarOpen() const { return m_barOpen; }
  void setActionBarOpen(bool open);
  [[nodiscard]] ToolIconButton* actionButton(const QString& name) const;
  [[nodiscard]] QWidget* actionBar() const { return m_bar; }
  [[nodiscard]] QString badgeText() const;
  [[nodiscard]] bool isShowingEmptyState() const;
  [[nodiscard]] ItemMenuPanel* openMenu() const;
  // The second line a row shows now (none: the title alone).
  [[nodiscard]] std::optional<QString> secondLineOf(int row) const;
  // The entries the row's menu would offer now ("mark", "remove").
  [[nodiscard]] QStringList menuValuesFor(int row) const;

  // Position and duration as the current row shows them: whole seconds, mm:ss below an hour, else
  // hh:mm:ss.
  [[nodiscard]] static QString clockText(double seconds);
  // The part of a path after its last "\" and then after its last "/".
  [[nodiscard]] static QString _getFileName(const QString& path);

  void _buildItemPopupMenu(int row);
  void _confirmPlayNow(int row);
  void _confirmDeletePlaylist();
  void scrollToCurrent();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* _buildTitleBar();
  QWidget* _buildEmptyState();
  QWidget* _buildAnimatedVerticalActionsBar(QWidget* parent);
  void _handleTap(int row);
  void _handleReorder(int from, int to);
  void bind();
  void showQueue();
  void showActions();
  void afterWholeBuild();
  bool send(const QString& command);
  [[nodiscard]] bool isCurrent(int row) const;
  [[nodiscard]] bool granted() const;
  [[nodiscard]] QColor accent() const;

  Controllers m_c;
  QueueRowsModel* m_model = nullptr;
  QueueListView* m_list = nullptr;
  QStackedWidget* m_body = nullptr;
  QWidget* m_listPage = nullptr;
  QWidget* m_empty = nullptr;
  QLabel* m_badge = nullptr;
  ToolIconButton* m_toggle = nullptr;
  QWidget* m_bar = nullptr;
  QLabel* m_randomLabel = nullptr;
  QPointer<ItemMenuPanel> m_menu;
  QPointer<QPropertyAnimation> m_fade;
  bool m_barOpen = false;
  bool m_shownOnce = false;
};

}  // namespace korvane
