#include "features/admin/admin_views.h"

#include "core/helpers/icons.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane::admin {

QWidget* glassContainer(QWidget* child, int padding, const QColor& fill, const QColor& border) {
  auto* frame = new QFrame;
  frame->setObjectName("glassContainer");
  frame->setStyleSheet(
      QStringLiteral("#glassContainer { background: %1; border: 1px solid %2; border-radius: 20px; }")
          .arg(fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(padding, padding, padding, padding);
  layout->addWidget(child);
  return frame;
}

QWidget* scrollArea(QWidget* content) {
  auto* scroll = new QScrollArea;
  KineticScroll::enable(scroll);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(theme::css::scrollArea({}));
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setWidget(content);
  return scroll;
}

QWidget* scrollingGrid(QWidget* grid) {
  auto* inner = new QWidget;
  auto* layout = new QVBoxLayout(inner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid);
  layout->addStretch(1);
  return scrollArea(inner);
}

QLabel* glyphLabel(char16_t glyph, const QColor& colour, int pixelSize, QWidget* parent) {
  auto* label = new QLabel(icons::text(glyph), parent);
  label->setFont(icons::font(pixelSize));
  label->setStyleSheet(
      QStringLiteral("color: %1; background: transparent;").arg(colour.name(QColor::HexArgb)));
  return label;
}

QWidget* settingsTile(const QString& label, char16_t icon, QWidget* trailing) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(4, 6, 4, 6);
  layout->setSpacing(14);
  layout->addWidget(glyphLabel(icon, theme::white(140), 22, row));
  auto* text = new QLabel(label, row);
  text->setStyleSheet(QStringLiteral("color: white; font-size: 15px; background: transparent;"));
  layout->addWidget(text, 1);
  if (trailing) layout->addWidget(trailing);
  return row;
}

QLabel* sectionHeader(const QString& text) {
  auto* label = new QLabel(text);
  label->setStyleSheet(QStringLiteral(
      "color: rgba(255,255,255,140); font-size: 12px; font-weight: 700; letter-spacing: 1.5px; "
      "background: transparent; padding: 10px 4px 2px 4px;"));
  return label;
}

ActionButton::ActionButton(const QString& label, char16_t icon, const QColor& colour,
                           std::function<void()> onTap, QWidget* parent)
    : Pressable(parent), m_icon(icon), m_colour(colour) {
  setText(label);
  setAccessibleName(label);
  QFont f = font();
  f.setPixelSize(14);
  f.setBold(true);
  setFont(f);
  if (onTap) connect(this, &QAbstractButton::clicked, this, std::move(onTap));
}

void ActionButton::setFilled(bool filled) {
  m_filled = filled;
  update();
}

QSize ActionButton::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.horizontalAdvance(text()) + 22 + 8 + 40, 48};
}

void ActionButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  QColor fill = m_colour;
  fill.setAlpha(m_filled ? 255 : (isHovered() || isDown() ? 60 : 38));
  QColor rim = m_colour;
  rim.setAlpha(m_filled ? 255 : 110);
  p.setPen(QPen(rim, 1.2));
  p.setBrush(fill);
  p.drawRoundedRect(box, 14, 14);
  const QColor ink = m_filled ? theme::colour(theme::kInkOnAccent) : m_colour;
  const QFontMetrics metrics(font());
  const int content = 22 + 8 + metrics.horizontalAdvance(text());
  const int x = std::max(8, (width() - content) / 2);
  p.setFont(icons::font(22));
  p.setPen(ink);
  p.drawText(QRect(x, 0, 22, height()), Qt::AlignCenter, icons::text(m_icon));
  p.setFont(font());
  p.drawText(QRect(x + 30, 0, width() - x - 30, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  paintFocusRing(p, box, 14, m_filled ? theme::colour(theme::kWhite) : m_colour);
}

}  // namespace korvane::admin
