#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QScrollArea>
#include <QString>

#include <functional>

class QAbstractButton;

namespace korvane {

// One folder or file as a file listing shows it.
struct FileTile {
  QString name;
  bool folder = false;
  std::function<QPixmap(int size)> icon;  // a file's icon at a size; folders draw the look's folder glyph
  QString badge;                          // the watched label on a watched file, else empty
};

// The sizes and colours of a page's file listing.
struct FileListingLook {
  QColor accent;
  char16_t folderGlyph = 0;
  int listFolderIcon = 35;
  int listFileIcon = 30;
  int gridFolderIcon = 0;  // 0: the icon takes gridIconShare of the cell's width
  int gridFileIcon = 0;
  double gridIconShare = 0.4;
  int gridNameSize = 12;
  int gridSpacing = 12;
  double gridRatio = 0.85;  // cell width to height
  int listBadgeSize = 10;
  int gridBadgeSize = 9;
  int bottomSpace = 50;
};

// A page's folders and files as rows or as a grid of cells, scrolling as a whole. A row or cell reports
// touched at touch-down (a press of the mouse or a finger), or at Enter or Space while it has the focus;
// files carry the trailing button a page gives them (its item menu). Holds no controller.
class FileListing final : public QScrollArea {
  Q_OBJECT
 public:
  using MenuButton = std::function<QWidget*(int index, QWidget* parent)>;

  explicit FileListing(FileListingLook look, QWidget* parent = nullptr);

  // The entries shown anew; menuButton builds each file's trailing button.
  void setTiles(const QList<FileTile>& tiles, MenuButton menuButton);
  void setGrid(bool grid, int columns);
  // The badges of the entries shown, in place (the rows keep their focus); an empty text for none.
  void setBadges(const QStringList& badges);
  // The entry drawn highlighted (its menu is open); -1 for none.
  void setHighlight(int index);

  [[nodiscard]] bool isGrid() const { return m_grid; }
  [[nodiscard]] int columns() const { return m_columns; }
  [[nodiscard]] int count() const { return int(m_tiles.size()); }
  [[nodiscard]] QAbstractButton* tile(int index) const;

 signals:
  // The entry at index was touched at the global position.
  void touched(int index, QPoint globalPos);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeTiles();

  FileListingLook m_look;
  QWidget* m_canvas;
  QList<QAbstractButton*> m_tiles;
  QList<QWidget*> m_menus;
  bool m_grid = true;
  int m_columns = 2;
  int m_highlight = -1;
};

}  // namespace korvane
