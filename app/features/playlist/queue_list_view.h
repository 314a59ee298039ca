#pragma once

#include "data/models/playlist_item.h"

#include <QAbstractListModel>
#include <QColor>
#include <QListView>

#include <functional>
#include <optional>

class QTimer;

namespace korvane {

// The queue's rows for the list: the title is each row's text, "<fileid>_<row>" its key.
class QueueRowsModel final : public QAbstractListModel {
  Q_OBJECT
 public:
  static constexpr int kKeyRole = Qt::UserRole + 1;
  using QAbstractListModel::QAbstractListModel;

  void setRows(const QList<PlaylistItem>& rows);
  [[nodiscard]] const QList<PlaylistItem>& rows() const { return m_rows; }
  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

 private:
  QList<PlaylistItem> m_rows;
};

// What one queue row shows.
struct QueueRowLook {
  QString title;
  QString number;  // the row number counted from 1 (rows that are not current)
  bool current = false;
  bool playing = false;               // the current row's icon: the equaliser while playing, else paused
  std::optional<QString> secondLine;  // position / duration and the file name, as the row shows them
  bool fileNameOnly = false;          // the second line is the file name alone (dim, italic)
  bool menuButton = false;
  QColor accent;
};

// The queue as rows exactly 70 high under 10 pixels of space, with half the window's height free below
// the last row. A drag scrolls the list; a row is reordered by holding it (the item menu's long press
// time: it is then drawn lifted) and moving it (the others make room), then dropping it; the list then
// reports where it went and draws the old order again until the queue changes. Keyboard: the arrows
// move between rows, Enter or Space taps, the Menu key or Shift+F10 opens the row's menu, Alt+Up and
// Alt+Down move the row.
class QueueListView final : public QListView {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 70;
  static constexpr int kTop = 10;
  using LookFor = std::function<QueueRowLook(int row)>;

  explicit QueueListView(QueueRowsModel* model, QWidget* parent = nullptr);

  void setLookProvider(LookFor lookFor) { m_lookFor = std::move(lookFor); }
  [[nodiscard]] QRect rowRect(int row) const;
  [[nodiscard]] QRect menuButtonRect(int row) const;
  // Room kept free at the right of every row (for controls floating over the list).
  void setRightInset(int px);
  // Draws one row again (the others keep their drawing).
  void refreshRow(int row);
  void refreshAll() { viewport()->update(); }
  [[nodiscard]] bool isDragging() const { return m_dragging; }
  // The row the drag would drop onto now (the dragged row's while none).
  [[nodiscard]] int dropTarget() const { return m_target; }
  [[nodiscard]] int rowsRepainted() const { return m_rowsPainted; }

  [[nodiscard]] QRect visualRect(const QModelIndex& index) const override;
  [[nodiscard]] QModelIndex indexAt(const QPoint& point) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  // Paints a row's look into rect (lifted: on the faint white card of a dragged row).
  static void paintRow(QPainter& painter, const QRect& rect, const QueueRowLook& look, bool lifted);

 signals:
  void tapped(int row);
  void menuRequested(int row);
  // A row was dropped at another place: from its old row number to its final one.
  void reorderRequested(int from, int to);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  [[nodiscard]] int horizontalOffset() const override { return 0; }
  [[nodiscard]] int verticalOffset() const override;
  [[nodiscard]] bool isIndexHidden(const QModelIndex&) const override { return false; }
  void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
  [[nodiscard]] QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  [[nodiscard]] int rowCount() const { return model() ? model()->rowCount() : 0; }
  [[nodiscard]] int contentHeight() const;
  [[nodiscard]] int slotTop(int slot) const { return kTop + slot * kRowHeight - verticalOffset(); }
  [[nodiscard]] int rowWidth() const;
  void liftPressedRow();
  void updateTarget();
  void endDrag();

  LookFor m_lookFor;
  QTimer* m_longPress;
  int m_rightInset = 0;
  int m_pressRow = -1;
  QPoint m_pressPos;
  bool m_dragging = false;
  int m_dragY = 0;   // where the pointer is, in viewport coordinates
  int m_grabDy = 0;  // the pointer's distance from the dragged row's top
  int m_target = -1;
  int m_rowsPainted = 0;
};

}  // namespace korvane
