/*
 * Computes columns and rows from the width alone, without a layout object. heightForWidth() and
 * placeTiles() both rely on columnsFor(), so the height asked for matches the rows placed.
 */
#include "shared/widgets/panel_grid.h"

#include <algorithm>
#include <cmath>

namespace korvane {

PanelGrid::PanelGrid(int maxTileWidth, int tileHeight, QWidget* parent)
    : QWidget(parent), m_maxTileWidth(maxTileWidth), m_tileHeight(tileHeight) {
  setAttribute(Qt::WA_TranslucentBackground);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void PanelGrid::setTiles(const QList<QWidget*>& tiles) {
  // The new list must hold none of the old tiles: they are deleted here.
  qDeleteAll(m_tiles);
  m_tiles = tiles;
  QWidget* previous = nullptr;
  for (QWidget* tile : m_tiles) {
    tile->setParent(this);
    if (previous) setTabOrder(previous, tile);
    previous = tile;
    tile->show();
  }
  placeTiles();
  updateGeometry();
}

int PanelGrid::columnsFor(int width) const {
  const int available = std::max(1, width);
  // Rounds up, so tiles shrink below the maximum rather than exceed it: width 700 and maximum 300
  // give 712 / 312 = 2.28, so 3 columns, each (700 - 24) / 3 = 225 wide.
  return std::max(1, int(std::ceil(double(available + kGap) / double(m_maxTileWidth + kGap))));
}

int PanelGrid::heightForWidth(int width) const {
  if (m_tiles.isEmpty()) return 0;
  const int columns = columnsFor(width);
  // Division rounded up: 7 tiles in 3 columns give 9 / 3 = 3 rows.
  const int rows = int((m_tiles.size() + columns - 1) / columns);
  return rows * m_tileHeight + (rows - 1) * kGap;
}

QSize PanelGrid::sizeHint() const {
  const int w = width() > 0 ? width() : 2 * m_maxTileWidth + kGap;
  return {w, heightForWidth(w)};
}

void PanelGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeTiles();
}

void PanelGrid::placeTiles() {
  const int columns = columnsFor(width());
  const int tileWidth = std::max(1, (width() - kGap * (columns - 1)) / columns);
  for (int i = 0; i < m_tiles.size(); ++i) {
    const int row = i / columns;
    const int column = i % columns;
    m_tiles[i]->setGeometry(column * (tileWidth + kGap), row * (m_tileHeight + kGap), tileWidth,
                            m_tileHeight);
  }
}

}  // namespace korvane
