#pragma once

#include <QList>
#include <QWidget>

namespace korvane {

// The tiles of a glass panel (devices, networks, drives) in rows: as many columns as fit tiles of at
// most maxTileWidth, all of one height, kGap apart; the tiles share the width evenly. The grid owns its
// tiles; Tab moves through them in order.
class PanelGrid final : public QWidget {
  Q_OBJECT
 public:
  PanelGrid(int maxTileWidth, int tileHeight, QWidget* parent = nullptr);

  // Deletes the tiles shown so far and shows these.
  void setTiles(const QList<QWidget*>& tiles);
  [[nodiscard]] const QList<QWidget*>& tiles() const { return m_tiles; }
  [[nodiscard]] int columnsFor(int width) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

  static constexpr int kGap = 12;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeTiles();

  int m_maxTileWidth;
  int m_tileHeight;
  QList<QWidget*> m_tiles;
};

}  // namespace korvane
