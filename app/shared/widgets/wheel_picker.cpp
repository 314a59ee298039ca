/*
 * Turns a list of texts by key, wheel, drag or click, all of which end in setCurrentIndex. That
 * method alone changes the index after construction, and it clamps, so the handlers may pass
 * numbers beyond either end. A press, its moves and its release share m_dragging and m_moved,
 * which tell a drag from a click.
 */
#include "shared/widgets/wheel_picker.h"

#include "shared/theme/theme.h"
#include "shared/widgets/kinetic_scroll.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace korvane {

WheelPicker::WheelPicker(QStringList entries, const QColor& accent, QWidget* parent)
    : QWidget(parent), m_entries(std::move(entries)), m_accent(accent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::SizeVerCursor);
  // A drag turns the wheel, also inside a page that scrolls.
  setProperty(KineticScroll::kOwnPress, true);
  setMinimumSize(sizeHint());
  // Set by hand here, because setCurrentIndex(0) would return early at the starting index.
  setAccessibleDescription(currentText());
}

void WheelPicker::setCurrentIndex(int index) {
  // With no entries the upper bound becomes max(0, -1) = 0, so the index stays 0 and std::clamp
  // never gets a low bound above its high one.
  const int clamped = std::clamp(index, 0, std::max(0, int(m_entries.size()) - 1));
  if (clamped == m_index) return;
  m_index = clamped;
  setAccessibleDescription(currentText());
  QAccessibleValueChangeEvent event(this, currentText());
  QAccessible::updateAccessibility(&event);
  update();
  // Sent last, so a receiver that asks for the index or text gets the new entry. Setting the same
  // index again sends nothing.
  emit currentIndexChanged(m_index);
}

void WheelPicker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int middle = height() / 2;
  const QRect band(4, middle - kRowHeight / 2, width() - 8, kRowHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(theme::white(hasFocus() ? 26 : 13));
  p.drawRoundedRect(band, 10, 10);
  p.setPen(QPen(m_accent, hasFocus() ? 2 : 1));
  p.drawLine(band.left() + 8, band.top(), band.right() - 8, band.top());
  p.drawLine(band.left() + 8, band.bottom(), band.right() - 8, band.bottom());
  QFont font = p.font();
  const int reach = kVisibleRows / 2;
  for (int offset = -reach; offset <= reach; ++offset) {
    const int i = m_index + offset;
    if (i < 0 || i >= m_entries.size()) continue;
    // At height 200 the middle is 100, so offset -2 starts at 100 - 20 - 80 = 0 and offset 2 at
    // 160.
    const QRect row(0, middle - kRowHeight / 2 + offset * kRowHeight, width(), kRowHeight);
    font.setPixelSize(offset == 0 ? 26 : 20);
    font.setBold(offset == 0);
    p.setFont(font);
    // The alpha falls with the distance: 75 for the direct neighbours, 50 for the outer rows.
    p.setPen(offset == 0 ? m_accent : theme::white(int(150 / (1 + std::abs(offset)))));
    p.drawText(row, Qt::AlignCenter, m_entries[i]);
  }
}

void WheelPicker::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      setCurrentIndex(m_index - 1);
      break;
    case Qt::Key_Down:
      setCurrentIndex(m_index + 1);
      break;
    case Qt::Key_PageUp:
      setCurrentIndex(m_index - 10);
      break;
    case Qt::Key_PageDown:
      setCurrentIndex(m_index + 10);
      break;
    case Qt::Key_Home:
      setCurrentIndex(0);
      break;
    case Qt::Key_End:
      setCurrentIndex(int(m_entries.size()) - 1);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void WheelPicker::wheelEvent(QWheelEvent* event) {
  // One entry per notch (120 units); touch pads deliver smaller steps that add up.
  m_wheelRemainder += event->angleDelta().y();
  // The division cuts towards zero and the rest keeps its sign: -150 gives one step down the list
  // and leaves -30 for the next event.
  const int steps = m_wheelRemainder / 120;
  m_wheelRemainder -= steps * 120;
  if (steps != 0) setCurrentIndex(m_index - steps);
  event->accept();
}

void WheelPicker::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  m_dragging = true;
  m_moved = false;
  m_pressY = int(event->position().y());
  m_pressIndex = m_index;
  event->accept();
}

void WheelPicker::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) return QWidget::mouseMoveEvent(event);
  const int dy = int(event->position().y()) - m_pressY;
  if (std::abs(dy) > 4) m_moved = true;
  // Counted from the entry at the press, not the last one, so rounding does not add up: 60 pixels
  // down is 1.5 rows, rounded to 2 entries back. Once m_moved is set, returning to the start
  // restores the first entry.
  if (m_moved) setCurrentIndex(m_pressIndex - int(std::lround(double(dy) / kRowHeight)));
  event->accept();
}

void WheelPicker::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_dragging) return QWidget::mouseReleaseEvent(event);
  m_dragging = false;
  if (!m_moved) {
    // A click on a neighbour brings it to the middle.
    const int offset = int(std::floor((event->position().y() - height() / 2.0) / kRowHeight + 0.5));
    // At height 200 a click at y = 150 gives floor(50 / 40 + 0.5) = 1, the next entry; y = 70
    // gives -1.
    setCurrentIndex(m_index + offset);
  }
  event->accept();
}

}  // namespace korvane
