#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace korvane {

class FadeStack;
class FavoriteController;
class LibraryDetailController;
class ListFooter;
class MediaItems;
class MyStorageController;
class ServerDataController;
class TabletMainController;
class ToolIconButton;
class WebsocketController;

// The player's favourites as list rows or grid cards, with the selection bar that queues the selected
// favourites, the list/grid switch and the remote and queue buttons (in the title bar, or on a floating
// bar on the mobile class). Opening it sends nothing: the favourites come whole after every connect.
class FavoriteScreen final : public QWidget {
  Q_OBJECT
 public:
  struct Controllers {
    ServerDataController* data = nullptr;
    WebsocketController* link = nullptr;
    MyStorageController* storage = nullptr;
    FavoriteController* favorites = nullptr;
    TabletMainController* tablet = nullptr;
    LibraryDetailController* library = nullptr;  // the device player's values
  };
  explicit FavoriteScreen(const Controllers& controllers, QWidget* parent = nullptr);
  ~FavoriteScreen() override;

  // Sends the selected favourites' keys in the order of selection, then ends the selection.
  static void multipleAddToPlaylist(WebsocketController* link, FavoriteController* favorites);

  [[nodiscard]] MediaItems* listItems() const { return m_list; }
  [[nodiscard]] MediaItems* gridItems() const { return m_grid; }
  // The view on show (the list or the grid).
  [[nodiscard]] MediaItems* shownItems() const;
  [[nodiscard]] ListFooter* footer() const { return m_footer; }
  [[nodiscard]] QWidget* floatingBar() const { return m_floatingBar; }
  // A tool by name ("clearSelection", "addSelection", "listGridSwitch", "remoteButton", "queueButton")
  // where it stands now: the title bar, or the floating bar on the mobile class.
  [[nodiscard]] QWidget* tool(const QString& name) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* _buildGlassAppBar();
  QWidget* _buildHeaderActions(Qt::Orientation orientation);
  void bind();
  void _buildMainContent();
  void showActions();
  void placeLayout();

  Controllers m_c;
  QColor m_accent;
  QWidget* m_headerActions = nullptr;
  QWidget* m_floatingBar = nullptr;
  FadeStack* m_area = nullptr;
  MediaItems* m_list = nullptr;
  MediaItems* m_grid = nullptr;
  QWidget* m_footerGap = nullptr;
  ListFooter* m_footer = nullptr;
  bool m_mobile = false;
};

}  // namespace korvane
