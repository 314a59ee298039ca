#pragma once

#include "data/models/media_row.h"
#include "features/library/open_library.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;

namespace korvane {

class ChosenArtistsStrip;
class FadeStack;
class ListFooter;
class ListGridSwitch;
class MediaItems;
class SearchBox;
class ServerDataController;
class SlideInPanel;
class ToolIconButton;

// The items of the library on show: the search box, the strip of chosen artists, the rows as a list or a
// grid with paging by scrolling, the footer, the multi-select actions and the on-screen keyboard panel.
// Everything it shows lives in the controllers; it sends the library items queries and the multi-add.
class LibraryDetailScreen final : public QWidget {
  Q_OBJECT
 public:
  LibraryDetailScreen(const LibraryControllers& controllers, ServerDataController* data,
                      QWidget* parent = nullptr);
  ~LibraryDetailScreen() override;

  // The page's search: ends the multi-selection, removes the 14 characters , . ; @ # ? ! & $ ' \ / ( )
  // from text, writes the rest into the search text, asks for the first page with it, and puts the
  // cursor at its end. Every call sends, with no delay.
  void onKeychangeSearch(const QString& text);
  // The 14 characters removed.
  [[nodiscard]] static QString stripSearch(const QString& text);
  // Asks for the next page when there is one and no next page is on its way (the loading flag).
  void _checkAndLoadMore();
  // Sends the selected rows' keys in the order of selection, then ends the selection; nothing when none.
  static void multipleAddToPlaylist(WebsocketController* link, LibraryDetailController* library);
  void _removeArtist(int position);
  [[nodiscard]] static int _calculateKeyboardWidth(const QWidget* context);

  [[nodiscard]] SearchBox* searchBox() const { return m_search; }
  [[nodiscard]] MediaItems* items() const { return m_items; }
  [[nodiscard]] ChosenArtistsStrip* artistStrip() const { return m_strip; }
  [[nodiscard]] ListFooter* footer() const { return m_footer; }
  [[nodiscard]] SlideInPanel* keyboardPanel() const { return m_keyboard; }
  [[nodiscard]] QWidget* floatingBar() const { return m_floatingBar; }
  // "loading", "items" or "empty": what the items area shows.
  [[nodiscard]] QString itemsState() const;
  [[nodiscard]] ToolIconButton* action(const QString& name) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  QWidget* _buildTopBar();
  QWidget* _buildHeaderActions(Qt::Orientation orientation);
  QWidget* _buildEmptyState();
  void bind();
  void showItemsState();
  void showFooter();
  void showStrip();
  void showActions();
  void showKeyboard();
  void placeLayout();
  void _changePage();
  void sendFirstPage(const QString& search);
  [[nodiscard]] cmd::LibraryQuery query() const;

  LibraryControllers m_c;
  QPointer<ServerDataController> m_data;
  QColor m_accent;
  SearchBox* m_search = nullptr;
  QWidget* m_headerActions = nullptr;
  QWidget* m_floatingBar = nullptr;
  QBoxLayout* m_body = nullptr;
  ChosenArtistsStrip* m_strip = nullptr;
  FadeStack* m_area = nullptr;
  QWidget* m_loading = nullptr;
  MediaItems* m_items = nullptr;
  QWidget* m_empty = nullptr;
  QWidget* m_footerGap = nullptr;
  ListFooter* m_footer = nullptr;
  SlideInPanel* m_keyboard = nullptr;
  bool m_mobile = false;
};

}  // namespace korvane
