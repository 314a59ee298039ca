/*
 * Draws a two-position switch whose knob position is one number, m_knob, from 0 to 1. setGrid
 * changes m_grid at once and lets m_slide move m_knob after it; each animation step repaints, and
 * paintEvent derives the knob's place and the icon colours from m_knob alone.
 */
#include "shared/widgets/list_grid_switch.h"

#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"

#include <QPainter>
#include <QVariantAnimation>

namespace korvane {

ListGridSwitch::ListGridSwitch(Qt::Orientation orientation, const QColor& accent, QWidget* parent)
    : Pressable(parent), m_orientation(orientation), m_accent(accent), m_slide(new QVariantAnimation(this)) {
  setFixedSize(sizeHint());
  setAccessibleName(QStringLiteral("List or grid"));
  setToolTip(QStringLiteral("List or grid"));
  m_slide->setDuration(kSlideMs);
  m_slide->setEasingCurve(QEasingCurve::InOutCubic);
  connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_knob = v.toReal();
    update();
  });
}

QSize ListGridSwitch::sizeHint() const {
  return m_orientation == Qt::Horizontal ? QSize(75, 38) : QSize(38, 70);
}

void ListGridSwitch::setGrid(bool grid) {
  // Set before the early return, so a first setGrid(false), which changes nothing else, still
  // gives the switch its description.
  setAccessibleDescription(grid ? QStringLiteral("Grid") : QStringLiteral("List"));
  if (grid == m_grid) return;
  m_grid = grid;
  m_slide->stop();
  // Nobody sees a hidden switch slide, so the knob jumps to its end.
  if (!isVisible()) {
    m_knob = grid ? 1 : 0;
    update();
    return;
  }
  // Starting from the present m_knob lets a change of mind in mid-slide turn back from there, say
  // from 0.4, without a jump.
  m_slide->setStartValue(m_knob);
  m_slide->setEndValue(grid ? 1.0 : 0.0);
  m_slide->start();
}

void ListGridSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal radius = std::min(box.width(), box.height()) / 2;
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.setBrush(QColor(255, 255, 255, 16));
  p.drawRoundedRect(box, radius, radius);
  const bool horizontal = m_orientation == Qt::Horizontal;
  const qreal knobSide = (horizontal ? box.height() : box.width()) - 6;
  // Horizontally the box is 73 x 36, so the knob is 30 wide and travels 73 - 30 - 6 = 37, which
  // leaves 3 free at both ends.
  const qreal travel = (horizontal ? box.width() : box.height()) - knobSide - 6;
  const QPointF start = box.topLeft() + QPointF(3, 3);
  const QRectF knob(horizontal ? start + QPointF(travel * m_knob, 0) : start + QPointF(0, travel * m_knob),
                    QSizeF(knobSide, knobSide));
  p.setPen(Qt::NoPen);
  p.setBrush(m_accent);
  p.drawEllipse(knob);
  const QRectF listSpot(start, QSizeF(knobSide, knobSide));
  const QRectF gridSpot(horizontal ? start + QPointF(travel, 0) : start + QPointF(0, travel),
                        QSizeF(knobSide, knobSide));
  IconGlyph::paintGlyph(p, listSpot, media_glyphs::kViewList,
                        m_knob < 0.5 ? QColor(10, 12, 16) : QColor(255, 255, 255, 170), 18);
  IconGlyph::paintGlyph(p, gridSpot, media_glyphs::kGridView,
                        m_knob >= 0.5 ? QColor(10, 12, 16) : QColor(255, 255, 255, 170), 18);
  paintFocusRing(p, box, radius, Qt::white);
}

}  // namespace korvane
