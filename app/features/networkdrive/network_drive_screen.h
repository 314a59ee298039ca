#pragma once

#include "features/networkdrive/file_entry.h"

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStackedWidget;

namespace korvane {

class FileListing;
class GlassToolBar;
class ListGridSwitch;
class NetworkDriveController;
class ToolIconButton;

// The network drive page: the last listing the player sent, with a path bar of crumbs and a back button,
// folders that open at a touch and files that open the network-file menu. It never asks for a listing when
// it opens; each folder change is a request whose answer replaces the listing.
class NetworkDriveScreen final : public QWidget {
  Q_OBJECT
 public:
  NetworkDriveScreen(const FilePageControllers& controllers, NetworkDriveController* drive,
                     QWidget* parent = nullptr);

  // The icon of a file by its extension.
  [[nodiscard]] static FileIcon _getFileIcon(const QString& ext);

  [[nodiscard]] bool isGrid() const { return m_grid; }
  void setGrid(bool grid);
  [[nodiscard]] FileListing* listing() const { return m_listing; }
  [[nodiscard]] QWidget* emptyPanel() const { return m_empty; }
  [[nodiscard]] ToolIconButton* backButton() const { return m_back; }
  [[nodiscard]] QWidget* crumbBar() const { return m_crumbs; }
  [[nodiscard]] GlassToolBar* floatingBar() const { return m_floating; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* _buildViewToggle();
  QWidget* _buildFloatingToolBar();
  QWidget* _buildBreadcrumb();
  QWidget* _buildEmptyPanel();
  void bind();
  void showListing();
  void showCrumbs();
  void showBadges();
  void showFloatingBar();
  void placeLayout();
  void _onItemAction(int index, QPoint globalPos);
  [[nodiscard]] QString badgeOf(const FileEntry& entry) const;

  FilePageControllers m_c;
  NetworkDriveController* m_drive;
  QColor m_accent;
  QString m_root;
  QList<FileEntry> m_entries;
  bool m_grid = true;
  bool m_mobile = false;
  QWidget* m_actions = nullptr;
  ToolIconButton* m_listOption = nullptr;
  ToolIconButton* m_gridOption = nullptr;
  ToolIconButton* m_back = nullptr;
  QWidget* m_crumbs = nullptr;
  QHBoxLayout* m_crumbRow = nullptr;
  QStackedWidget* m_area = nullptr;
  FileListing* m_listing = nullptr;
  QWidget* m_empty = nullptr;
  GlassToolBar* m_floating = nullptr;
  ListGridSwitch* m_floatingSwitch = nullptr;
  QWidget* m_selection = nullptr;
  QLabel* m_selectionCount = nullptr;
};

}  // namespace korvane
