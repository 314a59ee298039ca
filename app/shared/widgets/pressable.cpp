/*
 * Adds Enter and Return, hover tracking and a focus ring to the plain button. Subclasses do the
 * painting: they read isHovered() and call paintFocusRing(), and each change of hover asks for a
 * repaint.
 */
#include "shared/widgets/pressable.h"

#include "shared/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace korvane {

Pressable::Pressable(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
}

void Pressable::keyPressEvent(QKeyEvent* event) {
  // Only the first press of a held key clicks; its repeats go to the base class.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    // Accepted even while disabled, so the key does not travel on to a parent.
    event->accept();
    if (isEnabled()) click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void Pressable::enterEvent(QEnterEvent* event) {
  m_hovered = true;
  update();
  QAbstractButton::enterEvent(event);
}

void Pressable::leaveEvent(QEvent* event) {
  m_hovered = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void Pressable::paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius,
                               const QColor& colour) const {
  if (!hasFocus()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  // A dark halo under a light ring keeps the ring visible on light and dark glass alike.
  painter.setPen(QPen(theme::colour(theme::kFocusShadow), 3.5));
  // The inset is half the 3.5 pen, so the halo just touches rect; the 2 wide ring on the same path
  // leaves 0.75 of halo on either side.
  painter.drawRoundedRect(rect.adjusted(1.75, 1.75, -1.75, -1.75), radius, radius);
  painter.setPen(QPen(colour, 2));
  painter.drawRoundedRect(rect.adjusted(1.75, 1.75, -1.75, -1.75), radius, radius);
  painter.restore();
}

}  // namespace korvane
