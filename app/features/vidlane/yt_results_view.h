#pragma once

#include "features/vidlane/yt_items.h"
#include "features/vidlane/yt_result_tile.h"

#include <QPointer>
#include <QScrollArea>

namespace korvane {

class MyStorageController;
class SmallSpinner;
class YtController;

// The results of the search page in one layout: list tiles (130 high) or grid cards (width to height
// 0.85), in columns of equal width, then the loading row. It reports scrolling near the end. The tiles of
// rows it already shows are kept when a page is appended.
class YtResultsView final : public QScrollArea {
  Q_OBJECT
 public:
  enum class Layout { List, Grid };
  YtResultsView(Layout layout, YtController* yt, MyStorageController* storage, QWidget* parent = nullptr);

  // Columns for a width inside the side padding: at least one, none when there is no width at all.
  [[nodiscard]] static int columnsFor(double innerWidth, double cellLimit, double spacing);
  // What the layout gives for a page width: columns and cell width (0 columns: nothing laid out).
  struct Cells {
    int columns = 0;
    double width = 0;
  };
  [[nodiscard]] static Cells cellsFor(Layout layout, double pageWidth, bool mobile);

  // Brings the tiles in line with the results (kept ones stay).
  void sync();
  [[nodiscard]] QList<YtResultTile*> tiles() const { return m_tiles; }
  [[nodiscard]] Cells cells() const { return m_cells; }
  [[nodiscard]] bool isSpinnerShown() const;

 signals:
  // A scroll ended within 50 of the end.
  void nearEnd();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  void checkEnd();

  Layout m_layout;
  QPointer<YtController> m_yt;
  QPointer<MyStorageController> m_storage;
  QWidget* m_content;
  SmallSpinner* m_spinner;
  QList<YtResultTile*> m_tiles;
  Cells m_cells;
};

}  // namespace korvane
