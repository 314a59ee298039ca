#pragma once

#include <QList>
#include <QWidget>

namespace korvane {

// Square tiles in rows: either a fixed number of columns, or as many columns as fit with no tile wider
// than a limit. Tiles keep their order; the height follows the width (for a vertical scroll area).
class SquareTileGrid final : public QWidget {
  Q_OBJECT
 public:
  struct Columns {
    int fixedCount = 0;    // > 0: always this many columns
    int maxTileWidth = 0;  // otherwise: the fewest columns that keep each tile at most this wide
  };

  explicit SquareTileGrid(Columns columns, int spacing = 10, QWidget* parent = nullptr);

  // Replaces the tiles (the old ones are deleted); the grid takes the new ones as children.
  void setTiles(const QList<QWidget*>& tiles);
  void setColumns(Columns columns);
  [[nodiscard]] const QList<QWidget*>& tiles() const { return m_tiles; }
  [[nodiscard]] int columnCount(int width) const;
  [[nodiscard]] int tileSize(int width) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  Columns m_columns;
  int m_spacing;
  QList<QWidget*> m_tiles;
};

}  // namespace korvane
