/*
 * Shows the rows of a MediaRowsModel as a list or as cards, and turns mouse and keys into tapped,
 * menuRequested and longPressed. relayout() works out the columns and the grid size; the
 * delegate's drawing, the hit tests and the prefetching all build on that size and on the gap.
 * What a row shows comes from the look provider at paint time, and the delegate keeps finished
 * drawings under a key made from the look. Scrolling, layout and input steps are passed on to
 * ListEnd, which decides when nearEnd fires.
 */
#include "shared/widgets/media_items_view.h"

#include "core/helpers/timings.h"
#include "shared/widgets/glass_list_look.h"
#include "shared/widgets/list_end.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/media_grid_item.h"
#include "shared/widgets/media_list_item.h"
#include "shared/widgets/media_rows_model.h"
#include "shared/widgets/thumb_image_cache.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <list>

namespace korvane {

namespace {

// What a drawing of a row depends on: its look, its size and the layout.
size_t lookKey(const MediaRowLook& look, const QSize& size, MediaItemsView::Layout layout) {
  // Whatever a drawing shows has to go into this key: a look field left out would let an old
  // drawing stay on screen after that field changed.
  QtPrivate::QHashCombine combine;
  size_t seed = 0;
  seed = combine(seed, look.title);
  // An absent line hashes as "\x01", so it differs from a line that is there but empty.
  seed = combine(seed, look.extraLine.value_or(QStringLiteral("\x01")));
  seed = combine(seed, look.lengthText);
  if (look.info) {
    for (const QString& part : *look.info) seed = combine(seed, part);
  }
  seed = combine(seed, look.pathText);
  seed = combine(seed, look.watchedBadge.value_or(QStringLiteral("\x01")));
  // The cache key stands for the picture, so no pixels are read; a newly loaded picture brings a
  // new key and with it a new drawing.
  seed = combine(seed, look.thumbnail.cacheKey());
  seed = combine(seed, look.accent.rgba());
  // Each flag has a bit of its own, so selected plus focused adds 1 + 8 = 9 and cannot be mistaken
  // for another pair. The layout sits above the flags.
  seed =
      combine(seed, (int(look.selected) << 0) | (int(look.highlighted) << 1) | (int(look.menuButton) << 2) |
                        (int(look.focused) << 3) | (int(bool(look.info)) << 4) | (int(layout) << 5));
  seed = combine(seed, size.width());
  seed = combine(seed, size.height());
  return seed;
}

// Draws each row from its look; the cell's gap to the next cell stays empty. A row's drawing is kept for
// as long as its look and size stay the same, so scrolling mostly copies drawings: a bounded number of
// them, the least recently drawn leaving first.
class MediaItemDelegate final : public QStyledItemDelegate {
 public:
  explicit MediaItemDelegate(MediaItemsView* view) : QStyledItemDelegate(view), m_view(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    MediaRowLook look = m_view->lookOf(index.row());
    look.focused = (option.state & QStyle::State_HasFocus) && m_view->hasFocus();
    // The same size as in rowRect(), so clicks are tested against what was drawn.
    const QRect rect(option.rect.topLeft(), m_view->gridSize() - m_view->cellGap());
    painter->drawPixmap(rect.topLeft(), drawing(look, rect.size(), painter->device()->devicePixelRatioF()));
  }

  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return m_view->gridSize();
  }

 private:
  // Looks the drawing up by key, or paints and stores it. m_drawings runs from the least to the
  // most recently drawn, and m_index points into it.
  QPixmap drawing(const MediaRowLook& look, const QSize& size, qreal ratio) const {
    // The screen ratio is part of the key (1.25 counts as 125), so a move to a screen with another
    // ratio draws afresh.
    const size_t key = lookKey(look, size, m_view->layoutKind()) ^ qHash(qRound(ratio * 100));
    if (const auto it = m_index.constFind(key); it != m_index.constEnd()) {
      // splice moves the node to the end without invalidating iterators, so the entries in m_index
      // stay good.
      m_drawings.splice(m_drawings.end(), m_drawings, *it);
      return m_drawings.back().second;
    }
    // The pixmap is sized in device pixels: 100 x 80 at ratio 1.5 becomes 150 x 120.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
      // The painter ends with this block, before the pixmap is copied into the list.
      QPainter p(&pixmap);
      const QRect area(QPoint(0, 0), size);
      if (m_view->layoutKind() == MediaItemsView::Layout::List) {
        MediaListItem::paint(p, area, look);
      } else {
        MediaGridItem::paint(p, area, look);
      }
    }
    m_drawings.emplace_back(key, pixmap);
    m_index.insert(key, std::prev(m_drawings.end()));
    while (m_drawings.size() > size_t(MediaItemsView::kKeptDrawings)) {
      // The index entry goes first, as its key is read from the node about to be dropped.
      m_index.remove(m_drawings.front().first);
      m_drawings.pop_front();
    }
    return pixmap;
  }

  MediaItemsView* m_view;
  using Drawings = std::list<std::pair<size_t, QPixmap>>;
  // Mutable because Qt's paint() is const, while even a hit reorders the list.
  mutable Drawings m_drawings;
  mutable QHash<size_t, Drawings::iterator> m_index;
};

}  // namespace

MediaItemsView::MediaItemsView(MediaRowsModel* model, QWidget* parent)
    : QListView(parent), m_model(model), m_longPress(new QTimer(this)) {
  setModel(model);
  // ListEnd connects to the view's model in its constructor, so the model has to be set before
  // this.
  m_end = new ListEnd(this);
  setItemDelegate(new MediaItemDelegate(this));
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  // Holds because sizeHint() gives the same grid size for each row; the view need not ask row by
  // row.
  setUniformItemSizes(true);
  setMouseTracking(false);
  dressAsGlassList(this);
  verticalScrollBar()->setSingleStep(24);

  m_longPress->setSingleShot(true);
  connect(m_longPress, &QTimer::timeout, this, [this] {
    // The index is persistent: it turns invalid when its row is removed during the press, and then
    // nothing is reported.
    if (!m_pressed.isValid()) return;
    // Set before the signal, so the release that follows does not count as a tap as well.
    m_longPressFired = true;
    emit longPressed(m_pressed.row());
  });
  // This also switches the view to scrolling by pixels, which _prefetchAround needs when it
  // divides the scroll position by the line height.
  KineticScroll::enable(this, KineticScroll::Overshoot::Off);
  // Pictures are decoded beside the UI thread; a row drawn with its placeholder is drawn again when its
  // picture is ready.
  connect(ThumbImageCache::notifier(), &ThumbImageNotifier::pictureReady, this, &MediaItemsView::refreshLooks);
  connect(m_end, &ListEnd::nearEnd, this, &MediaItemsView::nearEnd);
  // Keyboard users start on the first row, also when the rows arrive while the list has the focus.
  const auto startOnFirstRow = [this] {
    if (hasFocus() && !currentIndex().isValid() && m_model->rowCount() > 0)
      setCurrentIndex(m_model->index(0));
  };
  connect(m_model, &QAbstractItemModel::rowsInserted, this, startOnFirstRow);
  connect(m_model, &QAbstractItemModel::modelReset, this, startOnFirstRow);
  // After a reset, removal or move a row number can mean another item, so the remembered range no
  // longer holds. No row lies in the range -1 to -1, so the next paint offers all rows in reach
  // again.
  const auto forgetPrefetched = [this] { m_prefetchedFirst = m_prefetchedLast = -1; };
  connect(m_model, &QAbstractItemModel::modelReset, this, forgetPrefetched);
  connect(m_model, &QAbstractItemModel::rowsRemoved, this, forgetPrefetched);
  connect(m_model, &QAbstractItemModel::rowsMoved, this, forgetPrefetched);
  setLayoutKind(Layout::List, false);
}

void MediaItemsView::setLookProvider(LookFor lookFor) {
  m_lookFor = std::move(lookFor);
  refreshLooks();
}

void MediaItemsView::setPrefetch(Prefetch prefetch) {
  m_prefetch = std::move(prefetch);
  // Forgetting the range makes the repaint offer the rows in reach to the new callback too.
  m_prefetchedFirst = m_prefetchedLast = -1;
  viewport()->update();
}

void MediaItemsView::paintEvent(QPaintEvent* event) {
  QListView::paintEvent(event);
  // After the base paint, so the rows in view have asked for their looks before the rows around
  // them are offered.
  _prefetchAround();
}

// Offers the rows from about a screen above the view to a screen below it. With a viewport 600
// high, lines of 120, three columns and position 2400, linesShown is 7, the lines are 13 to 34 and
// the rows 39 to 104, cut to the rows there are.
void MediaItemsView::_prefetchAround() {
  const int count = m_model->rowCount();
  const int lineHeight = gridSize().height();
  if (!m_prefetch || count == 0 || lineHeight <= 0) {
    m_prefetchedFirst = m_prefetchedLast = -1;
    return;
  }
  // The cells sit in lines of m_columns from the top margin on, all of one size.
  const int top = verticalScrollBar()->value();
  const int linesShown = viewport()->height() / lineHeight + 2;
  const int firstLine = std::max(0, top / lineHeight - linesShown);
  const int lastLine = top / lineHeight + 2 * linesShown;
  const int first = std::min(count - 1, firstLine * m_columns);
  const int last = std::min(count - 1, (lastLine + 1) * m_columns - 1);
  for (int row = first; row <= last; ++row) {
    // Paints come often, so rows offered last time are skipped. Only the latest range is
    // remembered: a row that leaves it and comes back is offered again, and the callback must put
    // up with that.
    if (row >= m_prefetchedFirst && row <= m_prefetchedLast) continue;
    m_prefetch(row);
  }
  m_prefetchedFirst = first;
  m_prefetchedLast = last;
}

// The provider runs each time a row is painted, even when its drawing is already kept, so it
// should be quick.
MediaRowLook MediaItemsView::lookOf(int row) const { return m_lookFor ? m_lookFor(row) : MediaRowLook{}; }

void MediaItemsView::setLayoutKind(Layout layout, bool mobile) {
  const bool changed = layout != m_layout || mobile != m_mobile;
  m_layout = layout;
  m_mobile = mobile;
  // Margin and gap are set before the viewport margins, as a viewport that changes size comes back
  // through resizeEvent to relayout(), which reads both.
  m_margin = layout == Layout::List ? 10 : 16;
  m_gap = layout == Layout::List ? QSize(10, 10) : QSize(16, 20);
  setViewportMargins(m_margin, m_margin, 0, 0);
  relayout();
  // Setting the same layout again keeps the scroll position.
  if (changed) scrollToTop();
}

void MediaItemsView::setColumnRule(ColumnRule rule) {
  m_rule = rule;
  relayout();
}

void MediaItemsView::setTrailingSpace(int px) {
  m_trailing = std::max(0, px);
  updateGeometries();
}

void MediaItemsView::updateGeometries() {
  // The base class works out the scroll range anew each time, so the trailing space is added after
  // it: content 1000, trailing 80 and a viewport of 600 give a maximum of 480. ListEnd looks last,
  // at the final range.
  QListView::updateGeometries();
  if (m_trailing > 0) {
    QScrollBar* bar = verticalScrollBar();
    bar->setMaximum(std::max(0, contentsSize().height() + m_trailing - viewport()->height()));
  }
  m_end->afterLayout();
}

bool MediaItemsView::viewportEvent(QEvent* event) {
  // Read first, because the base class moves the scroll bar while handling the event.
  const int before = verticalScrollBar()->value();
  const bool done = QListView::viewportEvent(event);
  // A drag on at the end (the position cannot move further) still reports the end, as the wheel does.
  if (event->type() == QEvent::Scroll) m_end->afterStep(before);
  return done;
}

// Each cell carries its own gap, so n columns hold n gaps. For cards with a usable width of 1024,
// a widest card of 250 and a gap of 16, 1024 / 266 rounds up to 4 columns; each card is (1024 -
// 64) / 4 = 240 wide and, at ratio 0.8, 300 high, and the grid size is 256 x 320.
void MediaItemsView::relayout() {
  // Columns at most this wide, as many as the width needs; the cards share the width left by the gaps.
  const bool narrow = m_rule == ColumnRule::SixHundredBreak && width() < 600;
  const int maxExtent =
      m_layout == Layout::List ? 600 : (m_mobile && m_rule == ColumnRule::ByLargestCell ? 500 : 250);
  // The viewport starts after the left margin; the same margin stays free at the right.
  const int usable = std::max(1, viewport()->width() - m_margin);
  if (m_rule == ColumnRule::SixHundredBreak && m_layout == Layout::List)
    m_columns = narrow ? 1 : 2;
  else if (narrow)
    m_columns = 1;
  else
    m_columns = std::max(1, int(std::ceil(double(usable) / double(maxExtent + m_gap.width()))));
  const int cellWidth = std::max(1, (usable - m_gap.width() * m_columns) / m_columns);
  // The ratio is width over height: 0.8 gives upright cards, 1.4 wide ones.
  const double ratio = m_rule == ColumnRule::SixHundredBreak ? (narrow ? 1.4 : 0.8) : (m_mobile ? 1.4 : 0.8);
  const int cellHeight =
      m_layout == Layout::List ? MediaListItem::kHeight : int(std::lround(cellWidth / ratio));
  const QSize grid(cellWidth + m_gap.width(), cellHeight + m_gap.height());
  // A new grid size lays out all items again, so resizes that leave it unchanged skip that.
  if (grid != gridSize()) setGridSize(grid);
}

// The row's drawn area in viewport coordinates, without the gap; a null rect for a row the model
// does not have.
QRect MediaItemsView::rowRect(int row) const {
  const QRect cell = visualRect(m_model->index(row));
  if (!cell.isValid()) return {};
  return QRect(cell.topLeft(), gridSize() - m_gap);
}

QRect MediaItemsView::menuButtonRect(int row) const {
  const QRect rect = rowRect(row);
  if (rect.isNull()) return {};
  return m_layout == Layout::List ? MediaListItem::menuButtonRect(rect) : MediaGridItem::menuButtonRect(rect);
}

// A row counts as shown even when just a part of it is in the viewport.
bool MediaItemsView::isRowShown(int row) const {
  if (!isVisible() || row < 0 || row >= m_model->rowCount()) return false;
  return rowRect(row).intersects(viewport()->rect());
}

// The picture size in device pixels, the same for each row: a 240 x 300 card has a 238 x 178
// picture, which at ratio 2 makes 476 x 356.
QSize MediaItemsView::thumbnailBox() const {
  const QRect cell(QPoint(0, 0), gridSize() - m_gap);
  const QRect thumb =
      m_layout == Layout::List ? MediaListItem::thumbnailRect(cell) : MediaGridItem::thumbnailRect(cell);
  return thumb.size() * devicePixelRatioF();
}

// A repaint is enough: rows with a changed look get a new key and are drawn anew, the others are
// copied from their kept drawings.
void MediaItemsView::refreshLooks() { viewport()->update(); }

bool MediaItemsView::isAtEnd() const { return m_end->isAtEnd(); }

// Starts a press that ends as a tap, a menu request, a long press or nothing. The time the drag
// scroller held the press back is taken off the wait: with a long press of 500 ms and a delay of
// 100 the timer runs 400.
void MediaItemsView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QListView::mousePressEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  // Stored even when invalid, so a press on empty space leaves no earlier row behind for the
  // release.
  m_pressed = index;
  m_pressPos = event->position().toPoint();
  m_longPressFired = false;
  // Focus comes before the current row: focusInEvent picks row 0 when there is none, and the
  // pressed row then replaces it.
  setFocus(Qt::MouseFocusReason);
  if (!index.isValid()) return;
  setCurrentIndex(index);
  // The press reached the list late when it came through the drag scroller.
  m_longPress->start(std::max(0, Timings::current().longPressMs - KineticScroll::pressDelayMs(viewport())));
}

// A finger that wanders off cancels both the tap and the long press. The distance is the sum of
// both directions: with a limit of 10, 6 across and 5 down already cancel.
void MediaItemsView::mouseMoveEvent(QMouseEvent* event) {
  if (m_pressed.isValid() &&
      (event->position().toPoint() - m_pressPos).manhattanLength() > QApplication::startDragDistance()) {
    m_longPress->stop();
    m_pressed = QPersistentModelIndex();
  }
}

void MediaItemsView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QListView::mouseReleaseEvent(event);
  m_longPress->stop();
  const QPersistentModelIndex pressed = m_pressed;
  // Cleared before any signal goes out, so a handler finds no press still under way.
  m_pressed = QPersistentModelIndex();
  if (!pressed.isValid() || m_longPressFired) return;
  // A tap needs press and release on the same row.
  if (indexAt(event->position().toPoint()) != pressed) return;
  const int row = pressed.row();
  // A card's menu area always answers; a list row's does so only when its look has the button, and
  // otherwise the spot counts as part of the row.
  if (menuButtonRect(row).contains(event->position().toPoint()) &&
      (m_layout == Layout::Grid || lookOf(row).menuButton)) {
    emit menuRequested(row);
  } else {
    emit tapped(row);
  }
}

// Qt sends this event in place of the second press; without it that press would set no row and its
// release would give no tap.
void MediaItemsView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A second quick press is a press like any other.
  mousePressEvent(event);
}

void MediaItemsView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // These keys act on the current row and return before the base class sees them; without a
  // current row they go on to it.
  if (current.isValid()) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        emit tapped(current.row());
        return;
      case Qt::Key_Menu:
        emit menuRequested(current.row());
        return;
      case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
          emit menuRequested(current.row());
          return;
        }
        break;
      case Qt::Key_Space:
        if (ctrl) {
          emit longPressed(current.row());
          return;
        }
        break;
      default:
        break;
    }
  }
  // Only keys that move down report the end: in a list too short to scroll, the position is at the
  // end and never moves, so Up would ask for more as well.
  const int before = verticalScrollBar()->value();
  QListView::keyPressEvent(event);
  // Moving down at the end asks for more like a scroll there would.
  if (event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown || event->key() == Qt::Key_End)
    m_end->afterStep(before);
}

void MediaItemsView::wheelEvent(QWheelEvent* event) {
  const int before = verticalScrollBar()->value();
  QListView::wheelEvent(event);
  // A scroll on at the end (the position cannot move further) still reports the end.
  m_end->afterStep(before);
}

void MediaItemsView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  // The number of columns and the card size depend on the width, so both are worked out again.
  relayout();
}

void MediaItemsView::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  // Rows laid out while the list was hidden are looked at once it shows.
  QTimer::singleShot(0, this, [this] { m_end->afterLayout(); });
}

void MediaItemsView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Covers focus arriving when rows are already there; startOnFirstRow covers rows arriving later.
  if (!currentIndex().isValid() && m_model->rowCount() > 0) setCurrentIndex(m_model->index(0));
}

}  // namespace korvane
