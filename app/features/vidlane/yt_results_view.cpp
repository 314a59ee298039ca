/*
 * Lays out result tiles by hand in equal columns inside a scroll area and signals when the end is
 * near. sync matches the tiles to the controller's rows and then calls place, which also runs on a
 * resize and when loading starts or stops. place derives the columns from the viewport width, sets
 * every tile's geometry and sizes the content to fit. Scrolling and wheel turns lead to checkEnd;
 * whether more is really fetched is up to the receiver of nearEnd.
 */
#include "features/vidlane/yt_results_view.h"

#include "core/helpers/responsive.h"
#include "data/my_storage_controller.h"
#include "features/vidlane/yt_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QEvent>
#include <QScrollBar>

#include <cmath>

namespace korvane {

namespace {

constexpr int kNearEnd = 50;

// side is the padding left, right and above the first row, spacing the gap between cells both
// ways, bottom the space added below the last row.
struct Metrics {
  double side, spacing, bottom;
};

Metrics metricsOf(YtResultsView::Layout layout, bool mobile) {
  if (layout == YtResultsView::Layout::List) return {10, 10, 150};
  return {15, 15, mobile ? 150.0 : 20.0};
}

}  // namespace

YtResultsView::YtResultsView(Layout layout, YtController* yt, MyStorageController* storage, QWidget* parent)
    : QScrollArea(parent), m_layout(layout), m_yt(yt), m_storage(storage) {
  setObjectName(layout == Layout::List ? QStringLiteral("ytListView") : QStringLiteral("ytGridView"));
  KineticScroll::enable(this, KineticScroll::Overshoot::Off);
  setAccessibleName(layout == Layout::List ? QStringLiteral("Results list") : QStringLiteral("Results grid"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The content's size is set by place; a resizable widget would be sized by the scroll area
  // instead.
  setWidgetResizable(false);
  setStyleSheet(theme::css::scrollArea({}));
  viewport()->setAutoFillBackground(false);
  m_content = new QWidget;
  m_content->setAutoFillBackground(false);
  setWidget(m_content);
  m_spinner = new SmallSpinner(theme::accentColour(), 20, m_content);
  m_spinner->hide();
  viewport()->installEventFilter(this);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &YtResultsView::checkEnd);
  if (m_yt) m_yt->isLoadingMore.onChange(this, [this](bool) { place(); });
}

// Rounds up, so cells shrink rather than leave a gap: 970 wide with a limit of 250 and a spacing
// of 15 gives 970 / 265 = 3.66, so 4 columns.
int YtResultsView::columnsFor(double innerWidth, double cellLimit, double spacing) {
  if (innerWidth <= 0) return 0;
  return std::max(1, int(std::ceil(innerWidth / (cellLimit + spacing))));
}

// A desktop grid page of 1000 has 970 inside and 4 columns of (970 - 45) / 4 = 231.25. A list of
// 1000 gets 2 columns of 485; up to 600 the limit is the page width itself, which gives a single
// column.
YtResultsView::Cells YtResultsView::cellsFor(Layout layout, double pageWidth, bool mobile) {
  const Metrics m = metricsOf(layout, mobile);
  const double inner = pageWidth - 2 * m.side;
  const double limit = layout == Layout::List ? std::min(pageWidth, 600.0) : (mobile ? 300.0 : 250.0);
  Cells cells;
  cells.columns = columnsFor(inner, limit, m.spacing);
  if (cells.columns > 0) cells.width = (inner - (cells.columns - 1) * m.spacing) / cells.columns;
  return cells;
}

// With 20 tiles and 40 rows that begin with the same records, 20 tiles stay and 20 are made. A
// different first row replaces them all. A kept tile's stored position stays right because its
// index does not change.
void YtResultsView::sync() {
  if (!m_yt) return;
  const QList<YtRowPtr>& rows = m_yt->ytItems().result;
  // Tiles of a prefix that is still the same records stay; the rest is made anew.
  qsizetype kept = 0;
  while (kept < m_tiles.size() && kept < rows.size() && m_tiles[kept]->row() == rows[kept]) ++kept;
  while (m_tiles.size() > kept) delete m_tiles.takeLast();
  const auto form = m_layout == Layout::List ? YtResultTile::Form::Tile : YtResultTile::Form::Card;
  for (qsizetype i = kept; i < rows.size(); ++i) {
    auto* tile = new YtResultTile(form, rows[i], int(i), m_yt, m_storage, m_content);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    tile->show();
    m_tiles << tile;
  }
  // The Tab order follows the rows.
  for (qsizetype i = 1; i < m_tiles.size(); ++i) setTabOrder(m_tiles[i - 1], m_tiles[i]);
  place();
}

// Asks relative to the content, so the answer holds even while this whole view is hidden.
bool YtResultsView::isSpinnerShown() const { return m_spinner->isVisibleTo(m_content); }

void YtResultsView::place() {
  const double width = viewport()->width();
  const bool mobile = Responsive::classOf(this) == WidthClass::Mobile;
  const Metrics m = metricsOf(m_layout, mobile);
  m_cells = cellsFor(m_layout, width, mobile);
  if (m_cells.columns == 0) {
    // No width: nothing is laid out.
    for (YtResultTile* tile : m_tiles) tile->hide();
    m_spinner->hide();
    m_content->resize(0, 0);
    return;
  }
  const double cellHeight = m_layout == Layout::List ? YtResultTile::kTileHeight : m_cells.width / 0.85;
  const double y = m.side;
  int rowsUsed = 0;
  for (qsizetype i = 0; i < m_tiles.size(); ++i) {
    const int column = int(i % m_cells.columns);
    const int line = int(i / m_cells.columns);
    const double x = m.side + column * (m_cells.width + m.spacing);
    const double top = y + line * (cellHeight + m.spacing);
    m_tiles[i]->setGeometry(QRectF(x, top, m_cells.width, cellHeight).toRect());
    m_tiles[i]->show();
    rowsUsed = line + 1;
  }
  // The gap after the last row is taken off again. Three list rows end at 10 + 3 * 140 - 10 = 420,
  // plus 150 makes 570; the total is then 650 when idle and 630 while loading, with the spinner at
  // 590.
  double bottom = y + rowsUsed * (cellHeight + m.spacing) - (rowsUsed ? m.spacing : 0);
  bottom += rowsUsed ? m.bottom : 0;
  // The loading row: a spinner with 20 above and below while more is on its way, else 80 of space.
  const bool loading = m_yt && m_yt->isLoadingMore();
  if (loading) {
    m_spinner->setGeometry(int(width / 2 - 10), int(bottom + 20), 20, 20);
    m_spinner->show();
    bottom += 60;
  } else {
    m_spinner->hide();
    bottom += 80;
  }
  m_content->resize(int(width), int(std::ceil(bottom)));
}

void YtResultsView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  place();
}

bool YtResultsView::eventFilter(QObject* watched, QEvent* event) {
  // A wheel turn on a list too short to scroll is still a scroll event for the paging trigger.
  if (watched == viewport() && event->type() == QEvent::Wheel) checkEnd();
  return QScrollArea::eventFilter(watched, event);
}

// If everything fits, the maximum is 0 and the test is 0 >= -50, so a short list always counts as
// near its end. The signal can repeat during one scroll, so receivers must cope with that.
void YtResultsView::checkEnd() {
  const QScrollBar* bar = verticalScrollBar();
  if (bar->value() >= bar->maximum() - kNearEnd) emit nearEnd();
}

}  // namespace korvane
