/*
 * Lays out child widgets as equal squares in reading order. columnCount() and tileSize() derive
 * the geometry from a width alone, and both place() and heightForWidth() use them, so the reported
 * height matches the placed rows. New tiles, new columns and a resize all end in place().
 */
#include "features/emoji/square_tile_grid.h"

#include <algorithm>

namespace korvane {

SquareTileGrid::SquareTileGrid(Columns columns, int spacing, QWidget* parent)
    : QWidget(parent), m_columns(columns), m_spacing(spacing) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void SquareTileGrid::setTiles(const QList<QWidget*>& tiles) {
  // The old tiles go first, so the new list must not contain any of them.
  qDeleteAll(m_tiles);
  m_tiles = tiles;
  for (QWidget* tile : std::as_const(m_tiles)) {
    tile->setParent(this);
    // A child added to a parent that is already visible stays hidden until shown.
    tile->show();
  }
  // The keyboard walks the tiles in reading order.
  for (qsizetype i = 1; i < m_tiles.size(); ++i) setTabOrder(m_tiles[i - 1], m_tiles[i]);
  updateGeometry();
  place();
}

void SquareTileGrid::setColumns(Columns columns) {
  m_columns = columns;
  updateGeometry();
  place();
}

int SquareTileGrid::columnCount(int width) const {
  if (m_columns.fixedCount > 0) return m_columns.fixedCount;
  // Rounds (width + spacing) / (limit + spacing) up. With width 300, spacing 10 and limit 120 that
  // is 439 / 130 = 3 columns of 93; two columns would be 145 wide.
  const int limit = std::max(1, m_columns.maxTileWidth);
  // The fewest columns n with (width - (n - 1) x spacing) / n <= limit.
  return std::max(1, (width + m_spacing + limit + m_spacing - 1) / (limit + m_spacing));
}

int SquareTileGrid::tileSize(int width) const {
  const int n = columnCount(width);
  return std::max(1, (width - (n - 1) * m_spacing) / n);
}

int SquareTileGrid::heightForWidth(int width) const {
  if (m_tiles.isEmpty()) return 0;
  const int n = columnCount(width);
  // Rounds up to count a partly filled row: 7 tiles in 3 columns take 3 rows.
  const int rows = int((m_tiles.size() + n - 1) / n);
  return rows * tileSize(width) + (rows - 1) * m_spacing;
}

QSize SquareTileGrid::sizeHint() const { return {300, heightForWidth(300)}; }

void SquareTileGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  place();
}

void SquareTileGrid::place() {
  const int n = columnCount(width());
  const int size = tileSize(width());
  for (int i = 0; i < int(m_tiles.size()); ++i) {
    const int row = i / n;
    const int col = i % n;
    m_tiles[i]->setGeometry(col * (size + m_spacing), row * (size + m_spacing), size, size);
  }
  // A height change can bring another resizeEvent and so another place(); tile sizes depend on the
  // width alone, so that pass computes the same layout.
  if (height() != heightForWidth(width())) setMinimumHeight(heightForWidth(width()));
}

}  // namespace korvane
