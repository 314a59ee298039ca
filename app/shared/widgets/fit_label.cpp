#include "shared/widgets/fit_label.h"

#include <QPainter>

#include <algorithm>

namespace korvane {

namespace {

// The smallest scale the text is drawn at; the minimum width follows from it.
constexpr qreal kSmallestScale = 0.4;

}  // namespace

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

FitLabel::FitLabel(const QString& text, QWidget* parent) : FitLabel(parent) { setText(text); }

qreal FitLabel::textScale() const {
  const int needed = fontMetrics().horizontalAdvance(text());
  const int room = contentsRect().width();
  if (needed <= 0 || needed <= room) return 1.0;
  return std::max(kSmallestScale, qreal(room) / needed);
}

QSize FitLabel::minimumSizeHint() const {
  QSize size = QLabel::minimumSizeHint();
  const int margins = width() - contentsRect().width();
  size.setWidth(int(fontMetrics().horizontalAdvance(text()) * kSmallestScale) + std::max(0, margins));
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
  const int needed = fontMetrics().horizontalAdvance(text());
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
  painter.drawText(QRectF(0, 0, needed, area.height()), int(align & Qt::AlignVertical_Mask) | Qt::AlignLeft,
                   text());
}

}  // namespace korvane
