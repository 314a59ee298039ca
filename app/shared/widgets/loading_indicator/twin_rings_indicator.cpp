/*
 * Paints two arcs on an outer ring and one on an inner ring, all placed from the single angle
 * m_angle. A looping animation moves that angle and asks for a repaint; showEvent starts it and
 * hideEvent stops it, so a hidden indicator costs no ticks.
 */
#include "shared/widgets/loading_indicator/twin_rings_indicator.h"

#include <QPainter>
#include <QVariantAnimation>

namespace korvane {

// The colour list is filled up with white to three entries, because paintEvent reads entries 0 to
// 2 without checking.
TwinRingsIndicator::TwinRingsIndicator(QList<QColor> colours, int size, QWidget* parent)
    : QWidget(parent), m_colours(std::move(colours)), m_turn(new QVariantAnimation(this)) {
  while (m_colours.size() < 3) m_colours << Qt::white;
  setFixedSize(size, size);
  setAccessibleName(QStringLiteral("Loading"));
  m_turn->setStartValue(0.0);
  m_turn->setEndValue(360.0);
  m_turn->setDuration(1400);
  m_turn->setLoopCount(-1);
  connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_angle = v.toReal();
    update();
  });
}

bool TwinRingsIndicator::isTurning() const { return m_turn->state() == QAbstractAnimation::Running; }

void TwinRingsIndicator::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_turn->start();
}

void TwinRingsIndicator::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_turn->stop();
}

void TwinRingsIndicator::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal side = qMin(width(), height());
  const qreal pen = side * 0.07;
  // A stroke is centred on its path, so the ring is inset to keep it inside the widget: at size
  // 100 the pen is 7 and the outer box runs from 7 to 93.
  const QRectF outer = QRectF(0, 0, side, side).adjusted(pen, pen, -pen, -pen);
  const QRectF inner = outer.adjusted(side * 0.17, side * 0.17, -side * 0.17, -side * 0.17);
  const auto arc = [&p, pen](const QRectF& box, const QColor& colour, qreal startDeg, qreal spanDeg) {
    p.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree: a span of 120 becomes 1920.
    p.drawArc(box, int(startDeg * 16), int(spanDeg * 16));
  };
  // Angles in Qt run counter-clockwise: the outer ring turns clockwise, the inner one the other way.
  arc(outer, m_colours[0], -m_angle, 120);
  arc(outer, m_colours[1], -m_angle + 180, 120);
  arc(inner, m_colours[2], m_angle * 1.5, 200);
}

}  // namespace korvane
