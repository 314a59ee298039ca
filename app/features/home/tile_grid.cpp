#include "features/home/tile_grid.h"

#include "features/home/home_tile_button.h"
#include "shared/theme/style_sheets.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace korvane {

TileGrid::TileGrid(QSize maxCell, QWidget* parent) : QWidget(parent), m_maxCell(maxCell) {
  setAttribute(Qt::WA_TranslucentBackground);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TileGrid::setTiles(const HomeTiles& tiles) {
  const qsizetype before = m_buttons.size();
  m_buttons = reconcileTileButtons(m_buttons, tiles, HomeTileButton::Form::Cell, this);
  placeButtons();
  if (m_buttons.size() != before) updateGeometry();
}

int TileGrid::columnsFor(int width) const {
  const int available = std::max(1, width - 2 * kSideMargin);
  return std::max(1, int(std::ceil(double(available + kGap) / double(m_maxCell.width() + kGap))));
}

QSize TileGrid::cellSizeFor(int width) const {
  const int columns = columnsFor(width);
  const int available = std::max(1, width - 2 * kSideMargin);
  const double cellWidth = double(available - kGap * (columns - 1)) / columns;
  return {int(cellWidth), int(std::lround(cellWidth * m_maxCell.height() / m_maxCell.width()))};
}

int TileGrid::heightForWidth(int width) const {
  if (m_buttons.isEmpty()) return 0;
  const int columns = columnsFor(width);
  const int rows = int((m_buttons.size() + columns - 1) / columns);
  return rows * cellSizeFor(width).height() + (rows - 1) * kGap;
}

QSize TileGrid::sizeHint() const {
  const int w = width() > 0 ? width() : 4 * (m_maxCell.width() + kGap) + 2 * kSideMargin;
  return {w, heightForWidth(w)};
}

void TileGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeButtons();
}

void TileGrid::placeButtons() {
  const int columns = columnsFor(width());
  const QSize cell = cellSizeFor(width());
  for (int i = 0; i < m_buttons.size(); ++i) {
    const int row = i / columns;
    const int column = i % columns;
    m_buttons[i]->setGeometry(kSideMargin + column * (cell.width() + kGap), row * (cell.height() + kGap),
                              cell.width(), cell.height());
  }
}

TileRow::TileRow(QWidget* parent) : QWidget(parent), m_scroll(new QScrollArea(this)), m_strip(new QWidget) {
  KineticScroll::enable(m_scroll);
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedHeight(kHeight);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(m_scroll);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setWidgetResizable(true);
  m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_scroll->setStyleSheet(theme::css::scrollArea({Qt::Horizontal, 4, {}, 2, 0}));
  m_scroll->viewport()->setAutoFillBackground(false);
  m_scroll->viewport()->setAttribute(Qt::WA_TranslucentBackground);
  m_scroll->viewport()->setStyleSheet("background: transparent;");
  m_strip->setAttribute(Qt::WA_TranslucentBackground);
  m_layout = new QHBoxLayout(m_strip);
  m_layout->setContentsMargins(TileGrid::kSideMargin, 0, TileGrid::kSideMargin, 0);
  m_layout->setSpacing(kGap);
  m_layout->addStretch(1);
  m_scroll->setWidget(m_strip);
}

void TileRow::setTiles(const HomeTiles& tiles) {
  m_buttons = reconcileTileButtons(m_buttons, tiles, HomeTileButton::Form::LargeCard, m_strip);
  // Lay the cards out again in tile order (taking a widget out of a layout keeps it alive).
  while (m_layout->count() > 0) delete m_layout->takeAt(0);
  for (HomeTileButton* button : m_buttons) m_layout->addWidget(button, 0, Qt::AlignVCenter);
  m_layout->addStretch(1);
}

}  // namespace korvane
