/*
 * Draws a flat list of fixed-height rows and turns mouse and key input into signals that ask for a
 * tap, a menu or a move. Geometry is arithmetic on the row number, the scroll bar's value and the
 * row height, so painting, hit testing and scrolling must keep using the same constants. A left
 * press starts the hold timer; if it fires, the pressed row is lifted, moves update the drop
 * target, and the release ends the drag and reports both row numbers. The model is not reordered
 * here: a new order arrives through setRows, whose reset also cancels a drag in progress.
 */
#include "features/playlist/queue_list_view.h"

#include "core/helpers/timings.h"
#include "features/playlist/playlist_glyphs.h"
#include "shared/widgets/glass_list_look.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace korvane {

void QueueRowsModel::setRows(const QList<PlaylistItem>& rows) {
  beginResetModel();
  m_rows = rows;
  endResetModel();
}

int QueueRowsModel::rowCount(const QModelIndex& parent) const {
  // The list is flat, so a valid parent, meaning a row, has no children.
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant QueueRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_rows.size()) return {};
  const PlaylistItem& item = m_rows[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return item.title;
    case Qt::AccessibleDescriptionRole:
      return QStringLiteral("Queue row %1").arg(index.row() + 1);
    case kKeyRole:
      // The row number keeps keys distinct when one file is queued twice: fileid 7 in rows 0 and 3
      // gives "7_0" and "7_3". The key therefore changes when the row moves.
      return QStringLiteral("%1_%2").arg(item.fileid).arg(index.row());
    default:
      return {};
  }
}

QueueListView::QueueListView(QueueRowsModel* model, QWidget* parent)
    : QListView(parent), m_longPress(new QTimer(this)) {
  setModel(model);
  setUniformItemSizes(true);
  setDragEnabled(false);
  dressAsGlassList(this);
  KineticScroll::enable(this);
  m_longPress->setSingleShot(true);
  connect(m_longPress, &QTimer::timeout, this, &QueueListView::liftPressedRow);
  // After a reset the old row numbers may mean other items, so a pending hold or running drag is
  // dropped first; then the scroll range is worked out for the new row count.
  const auto reset = [this] {
    endDrag();
    updateGeometries();
    viewport()->update();
  };
  connect(model, &QAbstractItemModel::modelReset, this, reset);
}

// The space below the last row follows the window's height, not the viewport's. With 20 rows in a
// window 800 high this gives 10 + 1400 + 400 = 1810.
int QueueListView::contentHeight() const {
  const QWidget* top = window();
  return kTop + rowCount() * kRowHeight + (top ? top->height() / 2 : 0);
}

int QueueListView::verticalOffset() const { return verticalScrollBar()->value(); }

void QueueListView::updateGeometries() {
  // Calls the grand-base version on purpose: QListView's own would set the scroll range from its
  // item layout, which this view does not use.
  QAbstractItemView::updateGeometries();
  QScrollBar* bar = verticalScrollBar();
  bar->setSingleStep(24);
  bar->setPageStep(viewport()->height());
  bar->setRange(0, std::max(0, contentHeight() - viewport()->height()));
}

// Row positions are computed from the scroll value at paint time, so a scroll needs just a
// repaint, and no pixels or child widgets are shifted.
void QueueListView::scrollContentsBy(int, int) { viewport()->update(); }

void QueueListView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  updateGeometries();
}

// Viewport coordinates, already scrolled. A row out of range gives a null rectangle, which
// menuButtonRect and refreshRow test for.
QRect QueueListView::rowRect(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return QRect(0, slotTop(row), rowWidth(), kRowHeight);
}

void QueueListView::setRightInset(int px) {
  m_rightInset = std::max(0, px);
  viewport()->update();
}

int QueueListView::rowWidth() const { return std::max(0, viewport()->width() - m_rightInset); }

QRect QueueListView::menuButtonRect(int row) const {
  const QRect r = rowRect(row);
  if (r.isNull()) return {};
  // Must match where paintRow draws the menu glyph, or clicks miss it. In a row 400 wide with its
  // top at 10, the button starts at x 351, y 25.
  return QRect(r.right() - 48, r.top() + (kRowHeight - 40) / 2, 40, 40);
}

QRect QueueListView::visualRect(const QModelIndex& index) const {
  return index.isValid() ? rowRect(index.row()) : QRect();
}

QModelIndex QueueListView::indexAt(const QPoint& point) const {
  const int y = point.y() + verticalOffset() - kTop;
  // Without this check a point in the top space would hit row 0, since integer division turns -5 /
  // 70 into 0. Further down, y 85 unscrolled gives 75 / 70, row 1.
  if (y < 0) return {};
  const int row = y / kRowHeight;
  return row < rowCount() && model() ? model()->index(row, 0) : QModelIndex();
}

// Ignores the hint and scrolls by the least that shows the whole row. In a viewport 600 high at
// value 0, row 10 spans 710 to 780, so the value becomes 180.
void QueueListView::scrollTo(const QModelIndex& index, ScrollHint) {
  if (!index.isValid()) return;
  const int top = kTop + index.row() * kRowHeight;
  QScrollBar* bar = verticalScrollBar();
  if (top < bar->value())
    bar->setValue(top);
  else if (top + kRowHeight > bar->value() + viewport()->height())
    bar->setValue(top + kRowHeight - viewport()->height());
}

QModelIndex QueueListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const int n = rowCount();
  if (n == 0 || !model()) return {};
  // With no current row the count starts at -1, so Down lands on row 0, and the clamps bring Up
  // there too.
  int row = currentIndex().isValid() ? currentIndex().row() : -1;
  const int page = std::max(1, viewport()->height() / kRowHeight);
  switch (action) {
    case MoveUp:
    case MovePrevious:
      row = std::max(0, row - 1);
      break;
    case MoveDown:
    case MoveNext:
      row = std::min(n - 1, row + 1);
      break;
    case MoveHome:
      row = 0;
      break;
    case MoveEnd:
      row = n - 1;
      break;
    case MovePageUp:
      row = std::max(0, row - page);
      break;
    case MovePageDown:
      row = std::min(n - 1, row + page);
      break;
    default:
      break;
  }
  return model()->index(std::max(0, row), 0);
}

void QueueListView::refreshRow(int row) {
  const QRect r = rowRect(row);
  if (!r.isNull()) viewport()->update(r);
}

void QueueListView::paintEvent(QPaintEvent* event) {
  QPainter p(viewport());
  p.setRenderHint(QPainter::Antialiasing);
  const int n = rowCount();
  // The lifted row is skipped in the loop and painted last, so that it lies over the others.
  const int from = m_dragging ? m_pressRow : -1;
  const QRect dirty = event->rect();
  for (int row = 0; row < n; ++row) {
    if (row == from) continue;
    // While a row is dragged, the rows between its place and the drop target make room for it.
    int slot = row;
    if (m_dragging) {
      // Dragging row 1 to 3 draws rows 2 and 3 in slots 1 and 2, leaving slot 3 open; dragging 3
      // to 1 draws rows 1 and 2 in slots 2 and 3.
      if (from < m_target && row > from && row <= m_target) slot = row - 1;
      if (from > m_target && row >= m_target && row < from) slot = row + 1;
    }
    const QRect r(0, slotTop(slot), rowWidth(), kRowHeight);
    // Rows outside the dirty area are skipped before the look provider is asked, which keeps
    // refreshRow cheap.
    if (!r.intersects(dirty)) continue;
    QueueRowLook look = m_lookFor ? m_lookFor(row) : QueueRowLook{};
    paintRow(p, r, look, false);
    if (hasFocus() && currentIndex().row() == row && !m_dragging) {
      p.setPen(QPen(look.accent.isValid() ? look.accent : QColor(Qt::white), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(r).adjusted(3, 3, -3, -3), 10, 10);
    }
    ++m_rowsPainted;
  }
  if (m_dragging && from >= 0 && from < n) {
    const QRect r(0, m_dragY - m_grabDy, rowWidth(), kRowHeight);
    paintRow(p, r, m_lookFor ? m_lookFor(from) : QueueRowLook{}, true);
    ++m_rowsPainted;
  }
}

void QueueListView::paintRow(QPainter& p, const QRect& rect, const QueueRowLook& look, bool lifted) {
  // The save and restore pair keeps one row's pen, brush and font from leaking into the next, as
  // paintEvent uses one painter for all rows.
  p.save();
  const QColor accent = look.accent.isValid() ? look.accent : QColor(0x00, 0xBC, 0xD4);
  if (lifted) {
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawRoundedRect(QRectF(rect).adjusted(4, 2, -4, -2), 12, 12);
  } else if (look.current) {
    QColor faint = accent;
    faint.setAlpha(28);
    p.fillRect(rect, faint);
    p.fillRect(QRect(rect.left(), rect.top(), 4, rect.height()), accent);
  }
  if (!lifted)
    p.fillRect(QRect(rect.left() + 12, rect.bottom(), rect.width() - 24, 1), QColor(255, 255, 255, 18));

  const QRect lead(rect.left() + 14, rect.top(), 32, rect.height());
  if (look.current) {
    IconGlyph::paintGlyph(p, lead, look.playing ? playlist_glyphs::kEqualizer : playlist_glyphs::kPauseCircle,
                          accent, 24);
  } else {
    QFont numberFont = p.font();
    numberFont.setPixelSize(13);
    p.setFont(numberFont);
    p.setPen(QColor(255, 255, 255, 110));
    p.drawText(lead, Qt::AlignCenter, look.number);
  }
  const int left = lead.right() + 12;
  // A menu button reserves 56 pixels: its 48-pixel offset from the right edge plus a gap of 8. The
  // title is elided before it.
  const int right = rect.right() - (look.menuButton ? 56 : 14);
  const int width = std::max(0, right - left);
  QFont titleFont = p.font();
  titleFont.setPixelSize(15);
  titleFont.setWeight(look.current ? QFont::Bold : QFont::Medium);
  titleFont.setItalic(false);
  const bool twoLines = look.secondLine.has_value();
  // A lone title is centred over the full row height; with a second line it takes 24 pixels from
  // 12 down, and the second line starts at 38.
  const QRect titleRect(left, twoLines ? rect.top() + 12 : rect.top(), width, twoLines ? 24 : rect.height());
  p.setFont(titleFont);
  p.setPen(look.current ? accent : QColor(Qt::white));
  p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(titleFont).elidedText(look.title, Qt::ElideRight, width));
  if (twoLines) {
    QFont small = p.font();
    small.setPixelSize(12);
    small.setWeight(QFont::Normal);
    small.setItalic(look.fileNameOnly);
    p.setFont(small);
    p.setPen(QColor(255, 255, 255, look.fileNameOnly ? 120 : 170));
    p.drawText(QRect(left, rect.top() + 38, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(small).elidedText(*look.secondLine, Qt::ElideRight, width));
  }
  if (look.menuButton) {
    IconGlyph::paintGlyph(p, QRectF(rect.right() - 48, rect.top() + (rect.height() - 40) / 2.0, 40, 40),
                          playlist_glyphs::kMoreVert, QColor(255, 255, 255, 160), 22);
  }
  p.restore();
}

void QueueListView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  m_pressRow = index.isValid() ? index.row() : -1;
  m_pressPos = event->position().toPoint();
  if (!index.isValid()) return;
  setCurrentIndex(index);
  // A row moves only once it has been held: a quick drag scrolls the list. The press reached the list late
  // when it came through the drag scroller.
  m_longPress->start(std::max(0, Timings::current().longPressMs - KineticScroll::pressDelayMs(viewport())));
}

void QueueListView::liftPressedRow() {
  if (m_pressRow < 0 || m_pressRow >= rowCount()) return;
  // The moves that follow drag the row, not the list.
  KineticScroll::release(viewport());
  m_dragging = true;
  // Keeps the row under the pointer at the point where it was grabbed. Pressed at y 100 on a row
  // whose top is at 80, it is drawn 20 above the pointer from then on.
  m_grabDy = m_pressPos.y() - slotTop(m_pressRow);
  m_dragY = m_pressPos.y();
  m_target = m_pressRow;
  viewport()->update();
}

void QueueListView::mouseMoveEvent(QMouseEvent* event) {
  if (m_pressRow < 0 || !(event->buttons() & Qt::LeftButton)) return;
  const QPoint pos = event->position().toPoint();
  if (!m_dragging) {
    // Moved before the hold was over: neither a tap nor a reorder (the scroller takes the drag).
    if ((pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
      // Stopping the timer prevents a later lift, and clearing the pressed row makes the coming
      // release emit nothing.
      m_longPress->stop();
      m_pressRow = -1;
    }
    return;
  }
  m_dragY = pos.y();
  // Near an edge the list scrolls along with the dragged row.
  QScrollBar* bar = verticalScrollBar();
  if (pos.y() < 30) bar->setValue(bar->value() - 12);
  if (pos.y() > viewport()->height() - 30) bar->setValue(bar->value() + 12);
  // Runs after the edge scroll because the target depends on the new scroll value as well as on
  // the pointer.
  updateTarget();
  viewport()->update();
}

void QueueListView::updateTarget() {
  const int n = rowCount();
  const double top = m_dragY - m_grabDy + verticalOffset() - kTop;
  // Rounding switches the target once the dragged row's top is half a row past a slot: 34 pixels
  // gives slot 0, 35 gives slot 1. The inner max keeps the upper bound from falling below 0 on an
  // empty list, which std::clamp does not allow.
  m_target = std::clamp(int(std::lround(top / kRowHeight)), 0, std::max(0, n - 1));
}

void QueueListView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_longPress->stop();
  const int row = m_pressRow;
  if (m_dragging) {
    // The target is copied because endDrag resets it to -1. The drag is over before the signal
    // goes out, so a handler that resets the model meets a settled view.
    const int to = m_target;
    endDrag();
    viewport()->update();
    if (row >= 0 && to >= 0 && to != row) emit reorderRequested(row, to);
    return;
  }
  m_pressRow = -1;
  const QModelIndex index = indexAt(event->position().toPoint());
  // A tap counts when press and release fall on the same row; a press that was cancelled left -1,
  // which matches no row.
  if (!index.isValid() || index.row() != row) return;
  const QueueRowLook look = m_lookFor ? m_lookFor(row) : QueueRowLook{};
  if (look.menuButton && menuButtonRect(row).contains(event->position().toPoint()))
    emit menuRequested(row);
  else
    emit tapped(row);
}

// Qt sends a double-click event in place of the second press, so it is handled as a press;
// otherwise the second release would find no pressed row.
void QueueListView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// Also serves to cancel a hold that has not fired yet. It does not repaint; both callers do that
// themselves.
void QueueListView::endDrag() {
  m_longPress->stop();
  m_dragging = false;
  m_pressRow = -1;
  m_target = -1;
}

void QueueListView::keyPressEvent(QKeyEvent* event) {
  const int row = currentIndex().isValid() ? currentIndex().row() : -1;
  const bool alt = event->modifiers() & Qt::AltModifier;
  if (alt && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    const int to = row + (event->key() == Qt::Key_Up ? -1 : 1);
    if (row >= 0 && to >= 0 && to < rowCount()) emit reorderRequested(row, to);
    // Alt with an arrow is consumed even at the ends of the list, so it never falls through to
    // moving the current row.
    return;
  }
  if (row >= 0 &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
    emit tapped(row);
    return;
  }
  if (row >= 0 && (event->key() == Qt::Key_Menu ||
                   (event->key() == Qt::Key_F10 && (event->modifiers() & Qt::ShiftModifier)))) {
    emit menuRequested(row);
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace korvane
