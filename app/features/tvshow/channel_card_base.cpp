#include "features/tvshow/channel_card_base.h"

#include "features/tvshow/channel_rows.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvane {

namespace {

constexpr qreal kRadius = 14;

QRectF bodyOf(const QWidget* card) { return QRectF(card->rect()).adjusted(0.5, 0.5, -0.5, -0.5); }

}  // namespace

ChannelCardBase::ChannelCardBase(const QStringList& row, const QColor& accent, QWidget* parent)
    : Pressable(parent), m_row(row), m_accent(accent) {
  const QString shown = name();
  setAccessibleName(shown.isEmpty() ? QStringLiteral("Channel") : shown);
  setToolTip(shown);
  connect(this, &QAbstractButton::clicked, this,
          [this] { emit menuRequested(mapToGlobal(rect().center())); });
}

QString ChannelCardBase::name() const { return m_row.value(channel_rows::kName); }

void ChannelCardBase::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  event->accept();
  setFocus(Qt::MouseFocusReason);
  emit menuRequested(event->globalPosition().toPoint());
}

void ChannelCardBase::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

QPainterPath ChannelCardBase::beginPaint(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath shape;
  shape.addRoundedRect(bodyOf(this), kRadius, kRadius);
  return shape;
}

void ChannelCardBase::endPaint(QPainter& p, const QPainterPath& shape, const QColor& border) const {
  p.setPen(QPen(border, 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shape);
  paintFocusRing(p, bodyOf(this), kRadius, Qt::white);
}

}  // namespace korvane
