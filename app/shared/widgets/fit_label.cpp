#include "shared/widgets/fit_label.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// The smallest scales the text is drawn at, before it elides or when it never does.
constexpr qreal kSmallestScale = 0.6;
constexpr qreal kSmallestScaleOnly = 0.4;

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

FitLabel::FitLabel(const QString& text, QWidget* parent) : FitLabel(parent) { setText(text); }

void FitLabel::setScaleOnly(bool scaleOnly) {
  m_scaleOnly = scaleOnly;
  updateGeometry();
  update();
}

qreal FitLabel::smallestScale() const { return m_scaleOnly ? kSmallestScaleOnly : kSmallestScale; }

qreal FitLabel::textScale() const {
  const int needed = fontMetrics().horizontalAdvance(text());
  const int room = contentsRect().width();
  if (needed <= 0 || needed <= room) return 1.0;
  return std::max(smallestScale(), qreal(room) / needed);
}

QSize FitLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  const int margins = width() - contentsRect().width();
  const int scaled = int(std::ceil(fontMetrics().horizontalAdvance(text()) * smallestScale()));
  const int least = m_scaleOnly ? scaled : std::min(scaled, fontMetrics().horizontalAdvance(QStringLiteral("Www…")));
  size.setWidth(least + std::max(0, margins));
  return size;
}

void FitLabel::paintEvent(QPaintEvent* event) {
  const qreal scale = textScale();
  if (scale >= 1.0) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRect area = contentsRect();
  const int full = fontMetrics().horizontalAdvance(text());
  const int room = int(area.width() / scale);
  const int needed = std::min(full, room);
  // Scaled about the side the label aligns to, so that the text keeps its place in the layout.
  const Qt::Alignment align = alignment();
  qreal x = area.left();
  if (align & Qt::AlignHCenter) x = area.center().x() + 1 - needed * scale / 2;
  if (align & Qt::AlignRight) x = area.right() + 1 - needed * scale;
  qreal y = area.top() + (area.height() - area.height() * scale) / 2;
  if (align & Qt::AlignBottom) y = area.bottom() + 1 - area.height() * scale;
  if (align & Qt::AlignTop) y = area.top();
  painter.translate(x, y);
  painter.scale(scale, scale);
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  // Narrower still than the smallest scale allows: the rest of the text gives way to an ellipsis.
  const QString shown = full <= room ? text() : fontMetrics().elidedText(text(), Qt::ElideRight, room);
  painter.drawText(QRectF(0, 0, needed, area.height()),
                   int(align & Qt::AlignVertical_Mask) | Qt::AlignLeft, shown);
}

}  // namespace korvane
