#pragma once

#include "data/models/server_item.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace korvane {

class FilledButton;
class GuideCard;
class MobileLoginAppbar;
class MyStorageController;
class ServerDiscoveryController;
class ServerTile;
class TabletMainController;
class WebsocketController;

// The connection page: the known players as tiles, the scan and the PIN dialog.
class LoginScreen final : public QWidget {
  Q_OBJECT
 public:
  LoginScreen(WebsocketController* link, MyStorageController* storage, TabletMainController* tablet,
              ServerDiscoveryController* discovery, QWidget* parent = nullptr);

  // Page actions (public for the tile menu and tests).
  void tapTile(int index);
  // Indices are positions in the stored list; one out of range is ignored.
  void editPlayer(int index);
  void showDeleteConfirmDialog(int index);
  void showScanPortDialog();
  void triggerVersionAlertForServer(const ServerItemPtr& record, std::function<void()> afterClose);

  [[nodiscard]] QList<ServerTile*> tiles() const { return m_tiles; }
  [[nodiscard]] FilledButton* scanButton() const { return m_scanButton; }
  [[nodiscard]] MobileLoginAppbar* appbar() const { return m_appbar; }
  [[nodiscard]] bool isShowingEmptyState() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildTiles();
  void layoutTiles();
  void connectTo(const ServerItemPtr& record);
  [[nodiscard]] QColor accent() const;

  WebsocketController* m_link;
  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  ServerDiscoveryController* m_discovery;
  QStackedWidget* m_stack;
  QWidget* m_grid;
  QScrollArea* m_scroll;
  QList<ServerTile*> m_tiles;
  QList<GuideCard*> m_guides;
  MobileLoginAppbar* m_appbar;
  FilledButton* m_scanButton;
  // Set by the first showEvent(), so the automatic scan runs once per page.
  bool m_started = false;
};

}  // namespace korvane
