#pragma once

#include "features/home/home_tile.h"

#include <QSize>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;

namespace korvane {

class HomeTileButton;

// Home tiles as a grid of small cards: as many columns as fit cells of at most maxCell, 10 apart, with
// 20 at the sides; cells keep the shape of maxCell. Tiles are replaced in place.
class TileGrid final : public QWidget {
  Q_OBJECT
 public:
  explicit TileGrid(QSize maxCell, QWidget* parent = nullptr);

  void setTiles(const HomeTiles& tiles);
  [[nodiscard]] const QList<HomeTileButton*>& buttons() const { return m_buttons; }
  // The size every cell has at the grid's present width.
  [[nodiscard]] QSize cellSize() const { return cellSizeFor(width()); }

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

  static constexpr int kGap = 10;
  static constexpr int kSideMargin = 20;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  [[nodiscard]] int columnsFor(int width) const;
  [[nodiscard]] QSize cellSizeFor(int width) const;
  void placeButtons();

  QSize m_maxCell;
  QList<HomeTileButton*> m_buttons;
};

// Home tiles as one sideways-scrolling row of large cards, 15 apart.
class TileRow final : public QWidget {
  Q_OBJECT
 public:
  explicit TileRow(QWidget* parent = nullptr);

  void setTiles(const HomeTiles& tiles);
  [[nodiscard]] const QList<HomeTileButton*>& buttons() const { return m_buttons; }

  static constexpr int kHeight = 190;
  static constexpr int kGap = 15;

 private:
  QScrollArea* m_scroll;
  QWidget* m_strip;
  QHBoxLayout* m_layout;
  QList<HomeTileButton*> m_buttons;
};

}  // namespace korvane
