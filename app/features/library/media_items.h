#pragma once

#include "features/library/media_item_policy.h"
#include "shared/widgets/media_items_view.h"

#include <QPointer>
#include <QWidget>

namespace korvane {

class ItemMenuPanel;
class LibraryDetailController;
class MediaRowsModel;
class MyStorageController;
class ServerDataController;
class TabletMainController;
class WebsocketController;
struct MenuEntry;

// The controllers the media rows read and write.
struct MediaItemsControllers {
  MyStorageController* storage = nullptr;
  ServerDataController* data = nullptr;
  WebsocketController* link = nullptr;
  TabletMainController* tablet = nullptr;
  LibraryDetailController* library = nullptr;  // the device player's values, for both lists
};

// A page's media list: its rows as list rows or grid cards, drawn from the page's state, with the tap,
// the long press, the item menu and its actions. The policy tells the library page's list from the
// favourites page's.
class MediaItems final : public QWidget {
  Q_OBJECT
 public:
  MediaItems(MediaItemPolicy policy, const MediaItemsControllers& controllers, QWidget* parent = nullptr);
  ~MediaItems() override;

  [[nodiscard]] MediaItemsView* view() const { return m_view; }
  [[nodiscard]] MediaRowsModel* model() const { return m_model; }
  void setLayoutKind(MediaItemsView::Layout layout, bool mobile) { m_view->setLayoutKind(layout, mobile); }
  // The menu that is open, if any.
  [[nodiscard]] ItemMenuPanel* openMenu() const;
  // The menu's entries for a row, in order, as they stand now (dividers left out).
  [[nodiscard]] QStringList menuValuesFor(int row) const;
  // What a row shows now.
  [[nodiscard]] MediaRowLook lookFor(int row) const;

  // Opens a row's menu at its menu button, highlighting the row (the menu button, the Menu key).
  void _buildPopupMenu(int row);

 signals:
  // The list was scrolled to its end (the page may ask for more).
  void nearEnd();

 private:
  void bind();
  void _handleTap(int row);
  void _handleLongPress(int row);
  [[nodiscard]] QList<MenuEntry> menuEntries(const MediaRowPtr& row) const;
  void runAction(const QString& value, const MediaRowPtr& row);
  void _confirmPlayNow(const QString& command, const QString& title);
  void _handlePlay(const MediaRowPtr& row);
  void _showRemoveDialog(const MediaRowPtr& row);
  void send(const QString& command);
  [[nodiscard]] QString keyOf(const MediaRow& row) const;
  [[nodiscard]] QColor accent() const;

  MediaItemPolicy m_policy;
  MediaItemsControllers m_c;
  MediaRowsModel* m_model;
  MediaItemsView* m_view;
  QPointer<ItemMenuPanel> m_menu;
  QWidget* m_focusTarget;  // the fresh, empty focus target of the favourites list
};

}  // namespace korvane
