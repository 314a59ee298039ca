#include "features/home/home_tile_button.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace korvane {

namespace {
constexpr qreal kCellRadius = 16;
constexpr qreal kCardRadius = 22;
}  // namespace

HomeTileButton::HomeTileButton(const HomeTile& tile, Form form, QWidget* parent)
    : Pressable(parent), m_form(form) {
  setObjectName(form == Form::Cell ? "homeTile" : "libraryCard");
  setAttribute(Qt::WA_TranslucentBackground);
  if (form == Form::LargeCard) setFixedSize(kCardWidth, kCardHeight);
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_tile.action) m_tile.action();
  });
  setTile(tile);
}

void HomeTileButton::setTile(const HomeTile& tile) {
  const bool looksChanged =
      tile.icon != m_tile.icon || tile.title != m_tile.title || tile.colour != m_tile.colour;
  m_tile = tile;
  setAccessibleName(tile.title);
  setToolTip(tile.title);
  if (looksChanged) {
    m_drawn = QPixmap();
    update();
  }
}

void HomeTileButton::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  const DrawnState state{size(), ratio, isDown(), isHovered(), hasFocus()};
  if (m_drawn.isNull() || state != m_drawnState) {
    m_drawn = QPixmap(size() * ratio);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(Qt::transparent);
    QPainter painter(&m_drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_form == Form::Cell) {
      paintCell(painter);
    } else {
      paintLargeCard(painter);
    }
    m_drawnState = state;
  }
  // Only the part asked for: particles passing beneath repaint small pieces of the tile.
  const QRect part = event->region().boundingRect().intersected(rect());
  QPainter(this).drawPixmap(QRectF(part), m_drawn, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}

void HomeTileButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::EnabledChange) {
    m_drawn = QPixmap();
  }
  Pressable::changeEvent(event);
}

void HomeTileButton::paintCell(QPainter& painter) {
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const int fill = isDown() ? 36 : (isHovered() ? 26 : 13);
  painter.setPen(QPen(theme::white(20), 1));
  painter.setBrush(theme::white(fill));
  painter.drawRoundedRect(box, kCellRadius, kCellRadius);

  const int iconSize = 32;
  QFont titleFont = font();
  titleFont.setPixelSize(height() < 95 ? 12 : 13);
  titleFont.setWeight(QFont::Medium);
  const QFontMetrics metrics(titleFont);
  const int gap = 6;
  const int block = iconSize + gap + metrics.height();
  const int top = (height() - block) / 2;
  painter.setFont(icons::font(iconSize));
  painter.setPen(m_tile.colour);
  painter.drawText(QRect(0, top, width(), iconSize), Qt::AlignCenter, icons::text(m_tile.icon));
  painter.setFont(titleFont);
  painter.setPen(theme::colour(theme::kText));
  const QRect titleRect(8, top + iconSize + gap, width() - 16, metrics.height());
  painter.drawText(titleRect, Qt::AlignCenter,
                   metrics.elidedText(m_tile.title, Qt::ElideRight, titleRect.width()));
  paintFocusRing(painter, box, kCellRadius, m_tile.colour);
}

void HomeTileButton::paintLargeCard(QPainter& painter) {
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, theme::alpha(theme::colour(theme::kPanelFillTop), isHovered() ? 250 : 225));
  fill.setColorAt(1, theme::alpha(theme::colour(theme::kPanelFillBottom), isHovered() ? 250 : 225));
  painter.setBrush(fill);
  painter.setPen(QPen(theme::tint(m_tile.colour, isDown() ? 0.9 : 0.55), 1.5));
  painter.drawRoundedRect(box, kCardRadius, kCardRadius);

  const qreal circle = 72;
  const QRectF disc((width() - circle) / 2, 34, circle, circle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(theme::tint(m_tile.colour, 0.18));
  painter.drawEllipse(disc);
  painter.setFont(icons::font(36));
  painter.setPen(m_tile.colour);
  painter.drawText(disc, Qt::AlignCenter, icons::text(m_tile.icon));

  QFont nameFont = font();
  nameFont.setPixelSize(16);
  nameFont.setBold(true);
  const QFontMetrics metrics(nameFont);
  painter.setFont(nameFont);
  painter.setPen(theme::colour(theme::kWhite));
  const QRect nameRect(14, int(disc.bottom()) + 20, width() - 28, metrics.height());
  painter.drawText(nameRect, Qt::AlignCenter,
                   metrics.elidedText(m_tile.title, Qt::ElideRight, nameRect.width()));
  paintFocusRing(painter, box, kCardRadius, m_tile.colour);
}

}  // namespace korvane

namespace korvane {

namespace {
QStringList keysOf(const QStringList& titles) {
  QHash<QString, int> seen;
  QStringList keys;
  for (const QString& title : titles) keys << title + u'\x1f' + QString::number(seen[title]++);
  return keys;
}
}  // namespace

QList<HomeTileButton*> reconcileTileButtons(const QList<HomeTileButton*>& buttons, const HomeTiles& tiles,
                                            HomeTileButton::Form form, QWidget* parent) {
  QStringList oldTitles;
  for (HomeTileButton* b : buttons) oldTitles << b->tile().title;
  const QStringList oldKeys = keysOf(oldTitles);
  QHash<QString, HomeTileButton*> byKey;
  for (int i = 0; i < buttons.size(); ++i) byKey.insert(oldKeys[i], buttons[i]);

  QStringList newTitles;
  for (const HomeTile& t : tiles) newTitles << t.title;
  const QStringList newKeys = keysOf(newTitles);
  QList<HomeTileButton*> out;
  for (int i = 0; i < tiles.size(); ++i) {
    HomeTileButton* button = byKey.take(newKeys[i]);
    if (button) {
      button->setTile(tiles[i]);
    } else {
      button = new HomeTileButton(tiles[i], form, parent);
      button->show();
    }
    out << button;
  }
  for (HomeTileButton* gone : std::as_const(byKey)) delete gone;
  for (int i = 1; i < out.size(); ++i) QWidget::setTabOrder(out[i - 1], out[i]);
  return out;
}

}  // namespace korvane
