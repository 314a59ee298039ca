#include "shared/widgets/file_listing.h"

#include "core/helpers/icons.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/pressable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace korvane {

namespace {

constexpr int kRowHeight = 60;
constexpr int kRowGap = 4;
constexpr int kMargin = 12;

// One row or cell: hand-painted, reporting touch-down rather than a click.
class FileTileButton final : public Pressable {
 public:
  FileTileButton(FileTile tile, const FileListingLook& look, QWidget* parent)
      : Pressable(parent), m_tile(std::move(tile)), m_look(look) {
    setAccessibleName(m_tile.name.isEmpty() ? QStringLiteral("(no name)") : m_tile.name);
    setAccessibleDescription(m_tile.folder ? QStringLiteral("Folder") : m_tile.badge);
    // Keyboard activation: Enter, Return or Space, at the tile's centre.
    connect(this, &QAbstractButton::clicked, this, [this] {
      if (onTouched) onTouched(mapToGlobal(rect().center()));
    });
  }

  void setBadge(const QString& badge) {
    if (badge == m_tile.badge) return;
    m_tile.badge = badge;
    setAccessibleDescription(m_tile.folder ? QStringLiteral("Folder") : badge);
    update();
  }

  std::function<void(QPoint)> onTouched;
  QWidget* trailing = nullptr;
  bool grid = false;
  bool highlighted = false;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    event->accept();
    setFocus(Qt::MouseFocusReason);
    if (onTouched) onTouched(event->globalPosition().toPoint());
  }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill(255, 255, 255, isHovered() ? 22 : 12);
    if (highlighted) fill = theme::tint(m_look.accent, 0.25);
    p.setPen(QPen(highlighted ? m_look.accent : QColor(255, 255, 255, 20), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, 12, 12);
    grid ? paintCell(p) : paintRow(p);
    paintFocusRing(p, rect(), 12, m_look.accent);
  }

 private:
  QPixmap iconAt(int size) const {
    if (m_tile.folder)
      return icons::icon(m_look.folderGlyph, theme::colour(theme::kAmber), size).pixmap(size, size);
    return m_tile.icon ? m_tile.icon(size) : QPixmap();
  }

  void paintBadge(QPainter& p, QPoint at, int fontSize) const {
    if (m_tile.badge.isEmpty()) return;
    QFont f = font();
    f.setPixelSize(fontSize);
    f.setBold(true);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QRect plate(at, QSize(fm.horizontalAdvance(m_tile.badge) + 12, fm.height() + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(plate, 6, 6);
    p.setPen(m_look.accent);
    p.drawText(plate, Qt::AlignCenter, m_tile.badge);
  }

  void paintRow(QPainter& p) const {
    const int iconSize = m_tile.folder ? m_look.listFolderIcon : m_look.listFileIcon;
    p.drawPixmap(QPoint(14 + (m_look.listFolderIcon - iconSize) / 2, (height() - iconSize) / 2),
                 iconAt(iconSize));
    const int textLeft = 14 + m_look.listFolderIcon + 14;
    const int right = width() - (trailing ? trailing->width() + 8 : 40);
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    const QFontMetrics fm(f);
    int badgeWidth = 0;
    if (!m_tile.badge.isEmpty()) {
      QFont bf = f;
      bf.setPixelSize(m_look.listBadgeSize);
      bf.setBold(true);
      badgeWidth = QFontMetrics(bf).horizontalAdvance(m_tile.badge) + 20;
    }
    const QString name = fm.elidedText(m_tile.name, Qt::ElideRight, qMax(0, right - textLeft - badgeWidth));
    p.setPen(Qt::white);
    p.drawText(QRect(textLeft, 0, right - textLeft, height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    if (badgeWidth)
      paintBadge(p, QPoint(textLeft + fm.horizontalAdvance(name) + 8, height() / 2 - 9),
                 m_look.listBadgeSize);
    if (m_tile.folder)
      p.drawPixmap(
          QPoint(width() - 32, (height() - 20) / 2),
          icons::icon(media_glyphs::kArrowForwardIos, QColor(255, 255, 255, 120), 20).pixmap(20, 20));
  }

  void paintCell(QPainter& p) const {
    const int fixed = m_tile.folder ? m_look.gridFolderIcon : m_look.gridFileIcon;
    const int iconSize = fixed > 0 ? fixed : int(width() * m_look.gridIconShare);
    QFont f = font();
    f.setPixelSize(m_look.gridNameSize);
    p.setFont(f);
    const QFontMetrics fm(f);
    // The icon and two lines of name as one block in the middle of the cell.
    const int textHeight = fm.lineSpacing() * 2 + 2;
    const int top = qMax(6, (height() - iconSize - 6 - textHeight) / 2);
    p.drawPixmap(QPoint((width() - iconSize) / 2, top), iconAt(iconSize));
    const QRect text(8, top + iconSize + 6, width() - 16, textHeight);
    // At most two lines, the second cut with an ellipsis.
    QString shown = m_tile.name;
    if (fm.boundingRect(text, Qt::AlignHCenter | Qt::TextWrapAnywhere, shown).height() > text.height()) {
      while (!shown.isEmpty() &&
             fm.boundingRect(text, Qt::AlignHCenter | Qt::TextWrapAnywhere, shown + u'…').height() >
                 text.height())
        shown.chop(1);
      shown += u'…';
    }
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, shown);
    paintBadge(p, QPoint(6, 6), m_look.gridBadgeSize);
  }

  FileTile m_tile;
  const FileListingLook& m_look;
};

}  // namespace

FileListing::FileListing(FileListingLook look, QWidget* parent)
    : QScrollArea(parent), m_look(std::move(look)), m_canvas(new QWidget) {
  setObjectName(QStringLiteral("fileListing"));
  KineticScroll::enable(this);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(false);
  setStyleSheet(theme::css::scrollArea({Qt::Vertical, 4, {}, 2, 0}));
  viewport()->setAutoFillBackground(false);
  setWidget(m_canvas);
  m_canvas->setAutoFillBackground(false);  // setWidget turns it on
}

void FileListing::setTiles(const QList<FileTile>& tiles, MenuButton menuButton) {
  // A keyboard user inside the old entries goes on from the first new one (or the listing itself).
  QWidget* focused = QApplication::focusWidget();
  const bool hadFocus = focused && m_canvas->isAncestorOf(focused);
  if (hadFocus) setFocus(Qt::OtherFocusReason);
  qDeleteAll(m_tiles);
  m_tiles.clear();
  m_menus.clear();
  for (int i = 0; i < int(tiles.size()); ++i) {
    auto* button = new FileTileButton(tiles[i], m_look, m_canvas);
    button->setObjectName(QStringLiteral("fileTile%1").arg(i));
    button->onTouched = [this, i](QPoint at) { emit touched(i, at); };
    button->highlighted = i == m_highlight;
    if (!tiles[i].folder && menuButton) button->trailing = menuButton(i, button);
    m_tiles.append(button);
    m_menus.append(button->trailing);
    button->show();
  }
  placeTiles();
  if (hadFocus && !m_tiles.isEmpty()) m_tiles.first()->setFocus(Qt::OtherFocusReason);
}

void FileListing::setGrid(bool grid, int columns) {
  if (grid == m_grid && columns == m_columns) return;
  m_grid = grid;
  m_columns = qMax(1, columns);
  placeTiles();
}

void FileListing::setBadges(const QStringList& badges) {
  for (int i = 0; i < int(m_tiles.size()) && i < int(badges.size()); ++i)
    static_cast<FileTileButton*>(m_tiles[i])->setBadge(badges[i]);
}

void FileListing::setHighlight(int index) {
  m_highlight = index;
  for (int i = 0; i < int(m_tiles.size()); ++i) {
    auto* tile = static_cast<FileTileButton*>(m_tiles[i]);
    if (tile->highlighted != (i == index)) {
      tile->highlighted = i == index;
      tile->update();
    }
  }
}

QAbstractButton* FileListing::tile(int index) const {
  return index >= 0 && index < int(m_tiles.size()) ? m_tiles[index] : nullptr;
}

void FileListing::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  placeTiles();
}

void FileListing::placeTiles() {
  const int width = viewport()->width();
  const int inner = qMax(0, width - 2 * kMargin);
  int bottom = kMargin;
  for (int i = 0; i < int(m_tiles.size()); ++i) {
    auto* tile = static_cast<FileTileButton*>(m_tiles[i]);
    tile->grid = m_grid;
    QRect area;
    if (m_grid) {
      const int spacing = m_look.gridSpacing;
      const int cellWidth = qMax(1, (inner - (m_columns - 1) * spacing) / m_columns);
      const int cellHeight = int(std::lround(cellWidth / m_look.gridRatio));
      const int row = i / m_columns;
      const int column = i % m_columns;
      area = QRect(kMargin + column * (cellWidth + spacing), kMargin + row * (cellHeight + spacing),
                   cellWidth, cellHeight);
    } else {
      area = QRect(kMargin, kMargin + i * (kRowHeight + kRowGap), inner, kRowHeight);
    }
    tile->setGeometry(area);
    if (QWidget* menu = m_menus[i]) {
      menu->adjustSize();
      const QSize s = menu->size();
      menu->move(m_grid ? QPoint(area.width() - s.width() - 2, 2)
                        : QPoint(area.width() - s.width() - 8, (area.height() - s.height()) / 2));
    }
    tile->update();
    bottom = area.bottom() + 1;
  }
  m_canvas->resize(width, bottom + m_look.bottomSpace);
}

}  // namespace korvane
