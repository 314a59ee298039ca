/*
 * Lays one queue stage out as a grid of cards and turns a held drag or a Ctrl+arrow key into a
 * request to reorder. A store update runs sync(), which matches the reply's items to the existing
 * cards and ends in place(), the step that computes the geometry; a resize runs place() alone.
 * eventFilter() watches the cards and, for the pending stage, takes a press through waiting, held
 * and dragging. While a drag runs, sync() only notes that it was called, so m_cards and the
 * indices taken from it stay fixed until the drop.
 */
#include "features/vidlane/download_list_stage.h"

#include "core/commands/vidlane_commands.h"
#include "core/helpers/timings.h"
#include "features/remote/websocket_controller.h"
#include "features/vidlane/download_item_card.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "features/vidlane/yt_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/swipe_pages.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kSpacing = 12;
constexpr int kSide = 15;
constexpr int kTop = 15;
constexpr int kBottom = 120;
// Manhattan distance in pixels, used in two ways: before the hold timer fires, a move this long
// gives up the hold; afterwards it is what starts the drag.
constexpr int kDragThreshold = 8;

// An empty result means the item can't be matched in sync(), so its card is rebuilt on every sync.
QString videoIdOf(const Json& item) {
  return item.is_object() && item.contains("video_id") ? textForm(item.at("video_id")) : QString();
}

}  // namespace

DownloadListStage::DownloadListStage(const QString& stage, YtController* yt, WebsocketController* link,
                                     QWidget* parent)
    : QScrollArea(parent), m_stage(stage), m_yt(yt), m_link(link) {
  setObjectName(QStringLiteral("stage_") + stage);
  setAccessibleName(stage);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setStyleSheet(theme::css::scrollArea({}));
  viewport()->setAutoFillBackground(false);
  // The scroll area owns the content but doesn't resize it (widgetResizable is off by default), so
  // place() has to set its size.
  m_content = new QWidget;
  setWidget(m_content);
  KineticScroll::enable(this);
  m_hold = new QTimer(this);
  m_hold->setSingleShot(true);
  connect(m_hold, &QTimer::timeout, this, [this] {
    // m_dragged is a QPointer: if sync() deleted the pressed card in the meantime, it is null and
    // the hold comes to nothing.
    if (!m_dragged) return;
    // Held long enough: the moves that follow carry the card, not the list.
    m_held = true;
    KineticScroll::release(viewport());
    m_dragged->raise();
  });

  auto* inner = new QWidget;
  auto* column = new QVBoxLayout(inner);
  column->setContentsMargins(10, 4, 10, 4);
  column->addWidget(new IconGlyph(vidlane_glyphs::kCloudOff, QColor(255, 255, 255, 70), 64, inner), 0,
                    Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("No items in ") + stage.toUpper(), inner);
  text->setObjectName(QStringLiteral("stageEmptyText"));
  text->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,160); font-size: 15px; background: transparent;"));
  column->addWidget(text, 0, Qt::AlignHCenter);
  m_empty = new GlassCard(inner, std::nullopt, 20, 24, 0.05, 0.1, 1.0, this);
  m_empty->setObjectName(QStringLiteral("stageEmpty"));
  m_empty->hide();
  if (m_yt) m_yt->ytDownloadItems.observe(this, [this](const YtDownloadItems&) { sync(); });
}

// The limits are exclusive: 800 gives 1 column, 801 gives 2, 1200 still 2 and 1201 gives 4.
int DownloadListStage::columnsFor(double width) { return width > 1200 ? 4 : width > 800 ? 2 : 1; }

// Asks relative to this widget, so the answer holds even while the stage itself is hidden.
bool DownloadListStage::isEmptyShown() const { return m_empty->isVisibleTo(this); }

void DownloadListStage::sync() {
  if (m_dragging) {
    // The order shown stays while a card is held; the latest reply is applied on the drop.
    m_syncWaiting = true;
    return;
  }
  if (!m_yt) return;
  const Json& data = m_yt->ytDownloadItems().ytdownloadlist;
  const auto it = data.is_object() ? data.find(m_stage.toStdString()) : data.end();
  // A reply that isn't an object, a missing stage key or a value that isn't an array all become an
  // empty list, which removes every card and shows the empty text.
  const Json items = it != data.end() && it->is_array() ? *it : Json::array();
  // Cards stay by their item's "video_id"; the others are made anew.
  QList<DownloadItemGlassCard*> next;
  // Cards not yet claimed by an item. A match is taken out, so two items with the same id can't
  // share one card; what is left at the end has no item any more and is deleted.
  QList<DownloadItemGlassCard*> spare = m_cards;
  for (const Json& item : items) {
    const QString id = videoIdOf(item);
    DownloadItemGlassCard* card = nullptr;
    for (DownloadItemGlassCard* c : spare)
      if (!id.isEmpty() && c->videoId() == id) {
        card = c;
        break;
      }
    if (card) {
      spare.removeOne(card);
      if (card->item() != item) card->setItem(item);
    } else {
      card = new DownloadItemGlassCard(item, m_stage, m_link, m_content);
      card->installEventFilter(this);
      if (m_stage == QLatin1String("pending")) card->setProperty(SwipePages::kOwnDrag, true);
      card->show();
    }
    next << card;
  }
  qDeleteAll(spare);
  m_cards = next;
  // Tab order follows list order, since reused and new cards were created in a different sequence.
  for (qsizetype i = 1; i < m_cards.size(); ++i) setTabOrder(m_cards[i - 1], m_cards[i]);
  place();
}

QRect DownloadListStage::cellRect(int index) const {
  const int width = viewport()->width();
  const int cellWidth = std::max(1, (width - 2 * kSide - (m_columns - 1) * kSpacing) / m_columns);
  const int cellHeight = m_stage == QLatin1String("downloading") ? 145 : 105;
  const int column = index % m_columns;
  const int line = index / m_columns;
  return {kSide + column * (cellWidth + kSpacing), kTop + line * (cellHeight + kSpacing), cellWidth,
          cellHeight};
}

// Index of the cell whose centre is nearest to the point, by squared distance; a tie keeps the
// lower index. Only occupied cells are compared, so a drop far below the grid still gives an index
// within the list.
int DownloadListStage::cellAt(QPoint point) const {
  if (m_cards.isEmpty()) return 0;
  int best = 0;
  double bestDistance = 1e18;
  for (int i = 0; i < m_cards.size(); ++i) {
    const QPointF d = QPointF(cellRect(i).center() - point);
    const double distance = d.x() * d.x() + d.y() * d.y();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void DownloadListStage::place() {
  m_columns = columnsFor(viewport()->width());
  m_empty->setVisible(m_cards.isEmpty());
  if (m_cards.isEmpty()) {
    m_empty->adjustSize();
    m_empty->move((width() - m_empty->width()) / 2, (height() - m_empty->height()) / 2);
    m_content->resize(viewport()->width(), 0);
    return;
  }
  // No width is left between the side margins, so the cards are hidden until a later place() shows
  // them again.
  if (viewport()->width() <= 2 * kSide) {
    for (auto* card : m_cards) card->hide();
    return;
  }
  for (int i = 0; i < m_cards.size(); ++i) {
    // The carried card keeps its place under the pointer when a resize lays out the rest.
    if (m_cards[i] == m_dragged && m_dragging) continue;
    m_cards[i]->setGeometry(cellRect(i));
    m_cards[i]->show();
  }
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. Four cards in 2 columns
  // at height 105 end at 236, giving 236 + 1 + 120 = 357.
  m_content->resize(viewport()->width(), cellRect(int(m_cards.size()) - 1).bottom() + 1 + kBottom);
}

void DownloadListStage::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  place();
}

// Sends the wish only; m_cards isn't touched. An unknown card, an index outside the list and the
// card's own index are dropped here, so callers may pass at - 1 or at + 1 unchecked.
void DownloadListStage::requestMove(DownloadItemGlassCard* card, int to) {
  const int from = int(m_cards.indexOf(card));
  if (from < 0 || to < 0 || to >= m_cards.size() || to == from) return;
  if (m_link) m_link->sendCommandToPlayer(cmd::ytPendingReorder(card->videoId(), to));
}

bool DownloadListStage::eventFilter(QObject* watched, QEvent* event) {
  auto* card = qobject_cast<DownloadItemGlassCard*>(watched);
  if (!card || m_stage != QLatin1String("pending")) return QScrollArea::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      m_dragged = card;
      // Content coordinates stay steady while the card moves under the pointer; positions local to
      // the card would shift with it.
      m_pressAt = m_content->mapFromGlobal(mouse->globalPosition().toPoint());
      m_grabOffset = m_pressAt - card->pos();
      m_dragging = false;
      // The scroller's press delay counts towards the long press: 500 ms with a delay of 100
      // leaves 400. A longer delay gives 0, not a negative interval.
      m_held = false;
      // A card moves only once it has been held; a quick drag scrolls the list.
      m_hold->start(std::max(0, Timings::current().longPressMs - KineticScroll::pressDelayMs(viewport())));
      break;
    }
    case QEvent::MouseMove: {
      if (m_dragged != card) break;
      const QPoint at =
          m_content->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      if (!m_held) {
        if ((at - m_pressAt).manhattanLength() >= kDragThreshold) {
          m_hold->stop();
          m_dragged = nullptr;
        }
        break;
      }
      if (!m_dragging && (at - m_pressAt).manhattanLength() < kDragThreshold) break;
      // The card follows the pointer inside the grid; no drag-and-drop session is started.
      m_dragging = true;
      card->raise();
      card->move(at - m_grabOffset);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (m_dragged != card) break;
      m_hold->stop();
      m_held = false;
      const bool dropped = m_dragging;
      // Cleared before sync() or place() runs: otherwise sync() would put itself off again and
      // place() would skip this card.
      m_dragging = false;
      m_dragged = nullptr;
      // Without a drag the release goes on to the card as an ordinary one.
      if (!dropped) break;
      // The target index is taken from the order on screen, so this must come before sync() can
      // replace m_cards.
      requestMove(card, cellAt(card->geometry().center()));
      if (m_syncWaiting) {
        m_syncWaiting = false;
        sync();
      } else {
        // No reply came during the drag, so the card returns to its old cell until the player
        // reports a new order.
        place();
      }
      // The card never receives this swallowed release, so its pressed state is cleared by hand.
      card->setDown(false);
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!(key->modifiers() & Qt::ControlModifier)) break;
      const int at = int(m_cards.indexOf(card));
      // Up and Left both mean one place earlier in the list, even with several columns. At either
      // end the key is still consumed, though no request is sent.
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
        requestMove(card, at - 1);
        return true;
      }
      if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
        requestMove(card, at + 1);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace korvane
