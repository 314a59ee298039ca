#pragma once

#include "features/library/open_library.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace korvane {

class ArtistCardsView;
class ArtistsModel;
class FadeStack;
class ListFooter;
class SearchBox;
class ServerDataController;
class SlideInPanel;
class ToolIconButton;

// The artists of the library on show as a grid of cards with paging by scrolling and a filter box: a tap
// chooses artists as the filter of the library's items (one, or several in multi-select mode), and the
// add-by-artist button queues their songs after a confirmation.
class ArtistScreen final : public QWidget {
  Q_OBJECT
 public:
  ArtistScreen(const LibraryControllers& controllers, ServerDataController* data, QWidget* parent = nullptr);

  // Sends the search form of the artists query with the filter text.
  void _triggerSearch();
  void _checkAndLoadMore();
  void _handleArtistTap(int row);
  // The add-by-artist button: the notice when none of the library's artists is chosen, else the
  // confirmation.
  void _handleAddByArtist();

  [[nodiscard]] SearchBox* filterBox() const { return m_filter; }
  [[nodiscard]] ArtistCardsView* grid() const { return m_grid; }
  [[nodiscard]] ListFooter* footer() const { return m_footer; }
  [[nodiscard]] SlideInPanel* keyboardPanel() const { return m_keyboard; }
  [[nodiscard]] QWidget* loadingRow() const { return m_loadingRow; }
  [[nodiscard]] QWidget* floatingBar() const { return m_floatingBar; }
  // "grid" or "empty".
  [[nodiscard]] QString gridState() const;
  [[nodiscard]] ToolIconButton* action(const QString& name) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* _buildTopBar();
  QWidget* _buildActions(Qt::Orientation orientation);
  QWidget* _buildEmptyState();
  void bind();
  void showGrid();
  void showActions();
  void showKeyboard();
  void _onArtistSelectedTrigger();
  [[nodiscard]] cmd::LibraryQuery query() const;

  LibraryControllers m_c;
  QPointer<ServerDataController> m_data;
  QColor m_accent;
  SearchBox* m_filter = nullptr;
  QWidget* m_headerActions = nullptr;
  QWidget* m_floatingBar = nullptr;
  FadeStack* m_area = nullptr;
  QWidget* m_gridPage = nullptr;
  ArtistsModel* m_model = nullptr;
  ArtistCardsView* m_grid = nullptr;
  QWidget* m_loadingRow = nullptr;
  QWidget* m_empty = nullptr;
  ListFooter* m_footer = nullptr;
  SlideInPanel* m_keyboard = nullptr;
  bool m_mobile = false;
};

}  // namespace korvane
