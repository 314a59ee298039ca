/*
 * Draws one saved player as a clickable tile with a status line, a monitor picture, name and
 * address. refresh() has to run after the record changes: it sets the warning button, accessible
 * texts and fading, then repaints, whereas paintEvent() reads the shared record directly.
 * resizeEvent() places the two corner buttons, and paintEvent() takes their positions to find how
 * much room the status word has. What a tap, an edit or a delete does is left to the callbacks in
 * m_actions.
 */
#include "features/login/server_tile.h"

#include "features/login/login_glyphs.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/icon_glyph.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPainterPath>

namespace korvane {

namespace {
constexpr qreal kRadius = 20;
const QColor kGreen = theme::colour(theme::kGreen).lighter(125);
const QColor kOrange = theme::colour(theme::kOrangeAccent);
}  // namespace

ServerTile::ServerTile(ServerItemPtr record, Actions actions, QWidget* parent)
    : Pressable(parent), m_record(std::move(record)), m_actions(std::move(actions)) {
  setObjectName("server_tile");
  setCursor(Qt::PointingHandCursor);
  m_warning = new GlassIconButton(
      login_glyphs::kWarningAmber, kOrange,
      [this] {
        if (m_actions.onWarning) m_actions.onWarning();
      },
      QStringLiteral("Software Update Available"), this);
  m_menu = new GlassIconButton(
      login_glyphs::kMoreVert, theme::white(220), [this] { openMenu(); }, QStringLiteral("Player Options"),
      this);
  m_warning->setObjectName("version_warning_button");
  m_menu->setObjectName("tile_menu_button");
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_record && m_record->isMatched && m_actions.onTap) m_actions.onTap();
  });
}

// isMatched goes first: the online flag has no bearing on a player outside the network.
// paintEvent() picks the status colour in the same order, so the two must change together.
QString ServerTile::statusText() const {
  if (!m_record->isMatched) return QStringLiteral("Different Network");
  return m_record->isServerOnline ? QStringLiteral("Active") : QStringLiteral("Same Network");
}

void ServerTile::refresh(bool isCurrent, const QColor& accent) {
  m_isCurrent = isCurrent;
  m_accent = accent;
  m_warning->setVisible(m_record->hasVersionWarning);
  setText(m_record->serverName);
  setAccessibleName(m_record->serverName);
  setAccessibleDescription(
      QStringLiteral("%1:%2, %3").arg(m_record->serverIP, m_record->serverPort, statusText()));
  setToolTip(accessibleDescription());
  // An effect renders the whole tile again whenever anything beneath it repaints: only a faint tile has one.
  if (m_record->isMatched) {
    setGraphicsEffect(nullptr);
  } else if (!graphicsEffect()) {
    // Reached just when no effect is set, so repeated refreshes do not build a new one each time.
    auto* faint = new QGraphicsOpacityEffect(this);
    faint->setOpacity(0.45);
    setGraphicsEffect(faint);
  }
  resizeEvent(nullptr);
  update();
}

void ServerTile::openMenu() {
  auto* menu = new AppMenu(this);
  // popup() returns at once, so the menu has to outlive this function; it deletes itself on
  // closing, and each opening builds a new one.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setAccessibleName(QStringLiteral("Player Options"));
  AppMenu::Look look;
  look.entryHeight = menu->fontMetrics().height() + 16;
  look.radius = 10;
  look.entryRadius = 6;
  look.padLeft = 18;
  look.fill = theme::colour(theme::kMenuFill);
  look.border = theme::colour(theme::kHairline);
  look.text = theme::colour(theme::kText);
  menu->setLook(look);
  menu->addAction(QStringLiteral("Edit Player"), this, [this] {
    if (m_actions.onEdit) m_actions.onEdit();
  });
  menu->addAction(QStringLiteral("Delete Player"), this, [this] {
    if (m_actions.onDelete) m_actions.onDelete();
  });
  menu->popup(m_menu->mapToGlobal(QPoint(0, m_menu->height())));
}

void ServerTile::resizeEvent(QResizeEvent*) {
  const QSize menu = m_menu->sizeHint();
  // Laid out from the right edge. In a tile 200 wide with both hints 32 wide, the menu button
  // starts at 200 - 10 - 32 = 158 and the warning button at 158 - 6 - 32 = 120. The warning's
  // place is kept even while it is hidden.
  m_menu->setGeometry(width() - 10 - menu.width(), 10, menu.width(), menu.height());
  const QSize warn = m_warning->sizeHint();
  m_warning->setGeometry(m_menu->x() - 6 - warn.width(), 10, warn.width(), warn.height());
}

void ServerTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The widest border is 3, and half of a pen falls outside its path; the 1.5 inset keeps that
  // half inside the widget.
  const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, theme::white(isHovered() ? 28 : 18));
  fill.setColorAt(1, theme::white(6));
  QPen border;
  // Being current outranks being unmatched, so a current player on another network keeps the
  // accent border.
  if (m_isCurrent) {
    border = QPen(m_accent, 3);
  } else if (!m_record->isMatched) {
    border = QPen(theme::alpha(theme::colour(theme::kRedAccent), 70), 1.5);
  } else {
    border = QPen(theme::colour(theme::kHairline), 1.5);
  }
  p.setPen(border);
  p.setBrush(fill);
  p.drawRoundedRect(box, kRadius, kRadius);

  // status
  const QColor statusColour = !m_record->isMatched       ? theme::colour(theme::kDimWhite)
                              : m_record->isServerOnline ? kGreen
                                                         : kOrange;
  p.setPen(Qt::NoPen);
  p.setBrush(statusColour);
  p.drawEllipse(QPointF(20, 26), 4, 4);
  QFont small = font();
  small.setPixelSize(12);
  small.setWeight(QFont::DemiBold);
  p.setFont(small);
  p.setPen(statusColour);
  // The word runs up to the buttons at the top right, and is cut with an ellipsis only where they leave
  // too little room for it (a narrow tile with the warning button).
  const int statusRight = (m_warning->isVisibleTo(this) ? m_warning : m_menu)->geometry().left() - 6;
  // The word starts at x = 30. With the buttons at 120 and 158, as in a tile 200 wide with hints
  // of 32, it gets 120 - 6 - 30 = 84 with the warning and 158 - 6 - 30 = 122 without it. A very
  // narrow tile would give a negative width, which becomes 0.
  const int statusWidth = std::max(0, statusRight - 30);
  p.drawText(QRectF(30, 16, statusWidth, 20), Qt::AlignVCenter | Qt::AlignLeft,
             QFontMetrics(small).elidedText(statusText(), Qt::ElideRight, statusWidth));

  // monitor with the plate
  const qreal icon = std::min(width(), height()) * 0.36;
  const QRectF iconRect((width() - icon) / 2.0, height() * 0.26, icon, icon);
  const QColor iconColour = m_record->isMatched ? m_accent : theme::colour(theme::kUnmatchedGrey);
  QRadialGradient glow(iconRect.center(), icon * 0.9);
  QColor halo = iconColour;
  halo.setAlpha(45);
  glow.setColorAt(0, halo);
  glow.setColorAt(1, Qt::transparent);
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(iconRect.center(), icon * 0.9, icon * 0.9);
  IconGlyph::paintGlyph(p, iconRect, login_glyphs::kDesktop, iconColour, icon);
  QFont plateFont = font();
  // In a 200 by 180 tile the monitor is 64.8 across and 12% of it truncates to 7, so the lower
  // limit of 8 applies.
  plateFont.setPixelSize(std::max(8, int(icon * 0.12)));
  plateFont.setWeight(QFont::Bold);
  const qreal plateW = QFontMetricsF(plateFont).horizontalAdvance(QStringLiteral("korvane")) + 10;
  const QRectF plate(iconRect.center().x() - plateW / 2, iconRect.top() + icon * 0.32, plateW, icon * 0.2);
  p.setBrush(theme::colour(theme::kTileFill));
  p.setPen(QPen(iconColour, 1));
  p.drawRoundedRect(plate, 4, 4);
  p.setFont(plateFont);
  p.setPen(theme::white(230));
  p.drawText(plate, Qt::AlignCenter, QStringLiteral("korvane"));

  // name and address
  QFont nameFont = font();
  nameFont.setPixelSize(16);
  nameFont.setWeight(QFont::Bold);
  p.setFont(nameFont);
  p.setPen(theme::colour(theme::kText));
  // Both lines hang from the bottom edge: the name ends at height - 38, where the address begins.
  const QRectF nameRect(14, height() - 62, width() - 28, 24);
  p.drawText(nameRect, Qt::AlignCenter,
             QFontMetrics(nameFont).elidedText(m_record->serverName, Qt::ElideRight, int(nameRect.width())));
  QFont addrFont = font();
  addrFont.setPixelSize(13);
  p.setFont(addrFont);
  p.setPen(theme::colour(theme::kTextDim));
  const QString address = m_record->serverIP + QLatin1Char(':') + m_record->serverPort;
  p.drawText(QRectF(14, height() - 38, width() - 28, 20), Qt::AlignCenter,
             QFontMetrics(addrFont).elidedText(address, Qt::ElideRight, width() - 28));
  // Drawn last so that nothing painted before covers the ring.
  paintFocusRing(p, rect(), kRadius, theme::colour(theme::kWhite));
}

}  // namespace korvane
