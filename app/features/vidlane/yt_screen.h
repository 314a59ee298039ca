#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace korvane {

class FadeStack;
class ListGridSwitch;
class MyStorageController;
class TabletMainController;
class WebsocketController;
class YtController;
class YtResultsView;

// The online-video search page: the search field in the app bar, the results as list tiles or grid
// cards, paging at the end of the list, the selection and its bulk add, and the way to the download queue.
// All state lives in YtController; the page holds only its two scroll positions.
class YtScreen final : public QWidget {
  Q_OBJECT
 public:
  YtScreen(YtController* yt, WebsocketController* link, MyStorageController* storage,
           TabletMainController* tablet, QWidget* parent = nullptr);

  void _handleSearch(const QString& submitted);
  void _loadMoreData();
  void _sendMultipleToPlaylist();

  [[nodiscard]] QLineEdit* searchField() const { return m_field; }
  [[nodiscard]] YtResultsView* listView() const { return m_list; }
  [[nodiscard]] YtResultsView* gridView() const { return m_grid; }
  [[nodiscard]] QWidget* floatingToolBar() const { return m_floating; }
  // "empty", "list" or "grid": what the main content shows.
  [[nodiscard]] QString contentState() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildGlassAppBar();
  QWidget* _buildSearchBox(QWidget* parent);
  QWidget* _buildActions(Qt::Orientation orientation);
  QWidget* _buildEmptyState();
  void bind();
  void showContent();
  void showActions();

  QPointer<YtController> m_yt;
  QPointer<WebsocketController> m_link;
  QPointer<MyStorageController> m_storage;
  QPointer<TabletMainController> m_tablet;
  QLineEdit* m_field = nullptr;
  QWidget* m_barActions = nullptr;
  QWidget* m_floating = nullptr;
  FadeStack* m_content = nullptr;
  QWidget* m_empty = nullptr;
  YtResultsView* m_list = nullptr;
  YtResultsView* m_grid = nullptr;
  bool m_mobile = false;
};

}  // namespace korvane
