#pragma once

#include "data/models/library_row.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace korvane {

class FadeStack;
class LibraryItemCard;
class MyStorageController;
class ServerDataController;
class TabletMainController;
class ToolIconButton;

// The "Media Library" page: the player's video or audio libraries as cards (one tap opens one), with the
// video, audio, queue and remote buttons, in the bar on wide screens or floating at the bottom right on
// phones. Switching lists cross-fades.
class LibraryScreen final : public QWidget {
  Q_OBJECT
 public:
  using OpenLibrary = std::function<void(const LibraryRow& row)>;
  LibraryScreen(ServerDataController* data, MyStorageController* storage, TabletMainController* tablet,
                OpenLibrary openLibrary, std::function<void()> showQueue, QWidget* parent = nullptr);

  [[nodiscard]] QList<LibraryItemCard*> cards() const;
  [[nodiscard]] QString emptyText() const;  // the empty state's text on show, or empty
  [[nodiscard]] ToolIconButton* button(const QString& name) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* _buildTopBar();
  void _buildActions();
  void placeActions();
  void showList();
  QWidget* _buildListView(const QList<LibraryRow>& rows, bool video);
  void _handleItemClick(const LibraryRow& row);

  ServerDataController* m_data;
  MyStorageController* m_storage;
  TabletMainController* m_tablet;
  OpenLibrary m_open;
  std::function<void()> m_showQueue;
  QColor m_accent;
  QWidget* m_barActions = nullptr;   // the actions' place in the bar (tablet, desktop)
  QWidget* m_floatingBar = nullptr;  // the glass bar at the bottom right (mobile)
  QWidget* m_actions = nullptr;
  QWidget* m_actionsDivider = nullptr;
  QWidget* m_mobileGap = nullptr;
  ToolIconButton* m_video = nullptr;
  ToolIconButton* m_audio = nullptr;
  FadeStack* m_lists = nullptr;
  QWidget* m_shown = nullptr;
  bool m_mobile = false;
};

}  // namespace korvane
