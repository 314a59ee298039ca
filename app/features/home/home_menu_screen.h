#pragma once

#include "core/routes/page_ids.h"
#include "features/home/home_tile.h"
#include "features/library/open_library.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace korvane {

class AnimatedSlogan;
class HomeTabBar;
class HomeTileButton;
class ServerDataController;
class SwipePages;
class TileGrid;
class TileRow;

// The home page (page index 0): the player's libraries, the other media sources and the tools as tiles
// under the sliding slogan, on one scrolling page or, with the tab layout of the settings, on three
// swipeable tabs. The tiles follow the libraries, the settings and the player's feature map in place, so
// the scroll position, the tab and the focus stay. The layout is chosen when the page is built.
class HomeMenuScreen final : public QWidget {
  Q_OBJECT
 public:
  HomeMenuScreen(const LibraryControllers& controllers, ServerDataController* data,
                 QWidget* parent = nullptr);

  [[nodiscard]] bool isTabLayout() const { return m_tabLayout; }
  // The tiles on show, for the page's users and tests.
  [[nodiscard]] QList<HomeTileButton*> libraryTiles() const;
  [[nodiscard]] QList<HomeTileButton*> mediaTiles() const;
  [[nodiscard]] QList<HomeTileButton*> toolTiles() const;
  [[nodiscard]] QWidget* librarySection() const { return m_librarySection; }
  [[nodiscard]] QScrollArea* scrollArea() const { return m_scroll; }  // one-page layout
  [[nodiscard]] SwipePages* tabPages() const { return m_pages; }      // tab layout
  [[nodiscard]] HomeTabBar* tabBar() const { return m_tabBar; }       // tab layout

  static constexpr int kTailSpace = 120;

 private:
  void build();
  QWidget* _buildStickyHeader();
  QWidget* _buildLibrarySliver();
  QWidget* _buildSectionTitle(const QString& title, bool hasArrow = false);
  QWidget* _buildBottomTab();
  QScrollArea* scrollingPage(QWidget* content);
  [[nodiscard]] HomeTiles libraryTiles(const QColor& fallback) const;
  [[nodiscard]] HomeTiles _getMediaSources() const;
  [[nodiscard]] HomeTiles _getToolSources() const;
  [[nodiscard]] static HomeTile _gridItem(char16_t icon, const QString& title, QRgb colour,
                                          std::function<void()> action);
  void _handleLibraryClick(const LibraryRow& row) const;
  static void _showRemote();
  void goTo(PageId page) const;
  [[nodiscard]] bool isGranted(const char* key) const;
  void applyAccent(const QColor& accent);
  void scheduleRefresh();
  void refresh();

  LibraryControllers m_controllers;
  QPointer<ServerDataController> m_data;
  bool m_tabLayout = false;
  QColor m_accent;
  QVBoxLayout* m_headerLayout = nullptr;
  AnimatedSlogan* m_slogan = nullptr;
  QWidget* m_librarySection = nullptr;
  QWidget* m_libraryArrow = nullptr;
  TileGrid* m_libraryGrid = nullptr;
  TileRow* m_libraryRow = nullptr;
  TileGrid* m_mediaGrid = nullptr;
  TileGrid* m_toolGrid = nullptr;
  QScrollArea* m_scroll = nullptr;
  SwipePages* m_pages = nullptr;
  HomeTabBar* m_tabBar = nullptr;
  QTimer* m_refreshTimer = nullptr;
};

}  // namespace korvane
