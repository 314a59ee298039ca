#pragma once

#include "shared/widgets/list_end.h"
#include "shared/widgets/media_row_look.h"

#include <QListView>
#include <QPersistentModelIndex>
#include <QPoint>

#include <functional>

class QTimer;

namespace korvane {

class MediaRowsModel;

// The items of a media list as list rows or grid cards, virtualised: only the rows in view are drawn,
// each from the look the page works out for it. A tap, a long press and the menu button are reported by
// row; so is a scroll that reaches the end. Keyboard: the arrows move between rows, Enter taps, the Menu
// key (or Shift+F10) opens the row's menu, Ctrl+Space long-presses.
class MediaItemsView final : public QListView {
  Q_OBJECT
 public:
  enum class Layout { List, Grid };
  using LookFor = std::function<MediaRowLook(int row)>;

  explicit MediaItemsView(MediaRowsModel* model, QWidget* parent = nullptr);

  void setLookProvider(LookFor lookFor);
  // Called for the rows about to come into view (a screen ahead of the rows shown, either way), once each
  // while they stay near: the page starts their pictures' decodes there, so a scroll finds them ready.
  using Prefetch = std::function<void(int row)>;
  void setPrefetch(Prefetch prefetch);
  // List rows or grid cards; the cards' sizes follow the width class (mobile or not).
  void setLayoutKind(Layout layout, bool mobile);
  // How the columns are worked out: as many as cells of the layout's largest width need (the library
  // page), or by the favourites page's 600-pixel rule (list: two columns from a 600-pixel view on; grid:
  // one card per row of ratio 1.4 below it, else cards at most 250 wide of ratio 0.8).
  enum class ColumnRule { ByLargestCell, SixHundredBreak };
  void setColumnRule(ColumnRule rule);
  // Empty space below the last row (the grid cards of the favourites page end with 120).
  void setTrailingSpace(int px);
  [[nodiscard]] Layout layoutKind() const { return m_layout; }
  [[nodiscard]] int columnCount() const { return m_columns; }
  // The empty space between two cells (horizontal, vertical).
  [[nodiscard]] QSize cellGap() const { return m_gap; }
  // The rectangle a row is drawn into and its menu button, in viewport coordinates.
  [[nodiscard]] QRect rowRect(int row) const;
  [[nodiscard]] QRect menuButtonRect(int row) const;
  [[nodiscard]] bool isRowShown(int row) const;
  // The size a row's thumbnail is drawn at, in device pixels.
  [[nodiscard]] QSize thumbnailBox() const;
  // Draws the rows in view again (their looks changed).
  void refreshLooks();
  [[nodiscard]] MediaRowLook lookOf(int row) const;

  // How close to the end a scroll has to come to ask for more.
  static constexpr int kNearEndPx = ListEnd::kNearEndPx;
  // How many row drawings are kept for scrolling back (about three screens of rows).
  static constexpr int kKeptDrawings = 60;

 signals:
  void tapped(int row);
  void longPressed(int row);
  void menuRequested(int row);
  // The scroll position reached the end minus kNearEndPx, or a scroll went on at the end.
  void nearEnd();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void updateGeometries() override;

 private:
  void relayout();
  [[nodiscard]] bool isAtEnd() const;

  MediaRowsModel* m_model;
  LookFor m_lookFor;
  Prefetch m_prefetch;
  // The rows already handed to m_prefetch (first, last; -1 none).
  int m_prefetchedFirst = -1;
  int m_prefetchedLast = -1;
  void _prefetchAround();
  Layout m_layout = Layout::List;
  ColumnRule m_rule = ColumnRule::ByLargestCell;
  int m_trailing = 0;
  bool m_mobile = false;
  int m_columns = 1;
  int m_margin = 10;
  QSize m_gap;  // between cells: horizontal, vertical
  QTimer* m_longPress;
  QPersistentModelIndex m_pressed;
  QPoint m_pressPos;
  bool m_longPressFired = false;
  ListEnd* m_end = nullptr;
};

}  // namespace korvane
