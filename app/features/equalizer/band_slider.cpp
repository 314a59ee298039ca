/*
 * Draws a vertical fader and turns mouse and key input into whole values. thumbCentreY() and
 * valueAt() convert between values and heights in opposite directions, so that painting and mouse
 * handling agree. Input runs through QAbstractSlider's own slider state, so its signals report
 * moves as they happen, while committed() follows once at the end of a mouse hold or a key step.
 * The down state also shuts out model levels until the mouse button is released.
 */
#include "features/equalizer/band_slider.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr int kWidth = 70;
constexpr int kThumbLength = 40;             // along the track
constexpr int kThumbDepth = 18;              // across it
constexpr int kEnds = kThumbLength / 2 + 4;  // the thumb's centre never comes closer to an end than this
constexpr int kTics = 11;

}  // namespace

BandSlider::BandSlider(const QColor& accent, QWidget* parent) : QAbstractSlider(parent), m_accent(accent) {
  setOrientation(Qt::Vertical);
  setRange(0, 20);
  setSingleStep(1);
  setPageStep(5);
  // With tracking on, each change of position during a drag changes value() at once and emits
  // valueChanged.
  setTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  setCursor(Qt::PointingHandCursor);
}

QSize BandSlider::sizeHint() const { return {kWidth, 260}; }
QSize BandSlider::minimumSizeHint() const { return {kWidth, 120}; }

void BandSlider::setAccent(const QColor& accent) {
  if (accent == m_accent) return;
  m_accent = accent;
  update();
}

void BandSlider::showLevel(double level) {
  if (isSliderDown()) return;  // the user's hand wins until it lets go
  int pinned = minimum();
  // Clamping happens while the level is still a double, so a huge level never reaches the int
  // conversion; NaN and the infinities take the minimum.
  if (std::isfinite(level)) pinned = int(std::clamp(std::round(level), double(minimum()), double(maximum())));
  const QSignalBlocker quiet(this);
  setValue(pinned);
  update();
}

int BandSlider::thumbCentreY(int v) const {
  // At a height of 260 the span is 260 - 48 = 212: value 0 sits at y 236, 10 at 130 and 20 at 24.
  // The lower bound of 1 keeps the span positive in a very short widget.
  const int span = std::max(1, height() - 2 * kEnds);
  const double t = double(v - minimum()) / std::max(1, maximum() - minimum());
  return int(std::lround(height() - kEnds - t * span));
}

int BandSlider::valueAt(int y) const {
  const int span = std::max(1, height() - 2 * kEnds);
  // The inverse of thumbCentreY(): at a height of 260, y 100 gives 136 / 212 = 0.64, times 20 is
  // 12.8, so 13. A pointer beyond the ends is clamped to the range.
  const double t = double(height() - kEnds - y) / span;
  return int(
      std::clamp(std::lround(t * (maximum() - minimum())) + minimum(), long(minimum()), long(maximum())));
}

void BandSlider::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractSlider::mousePressEvent(event);
  setFocus(Qt::MouseFocusReason);
  // The down state has to come first: QAbstractSlider emits sliderMoved only while it is set, and
  // the jump to the pressed place is reported that way too.
  setSliderDown(true);
  setSliderPosition(valueAt(int(event->position().y())));
  event->accept();
}

void BandSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!isSliderDown()) return QAbstractSlider::mouseMoveEvent(event);
  setSliderPosition(valueAt(int(event->position().y())));
  event->accept();
}

void BandSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isSliderDown()) return QAbstractSlider::mouseReleaseEvent(event);
  setSliderPosition(valueAt(int(event->position().y())));
  // Releasing first lets showLevel() through again, so whatever the receivers of committed() put
  // into the model reaches the thumb.
  setSliderDown(false);
  event->accept();
  emit committed();
}

bool BandSlider::isStepKey(int key) {
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

void BandSlider::keyPressEvent(QKeyEvent* event) {
  if (!isStepKey(event->key()) || isSliderDown()) return QAbstractSlider::keyPressEvent(event);
  const int before = value();
  QAbstractSlider::keyPressEvent(event);
  // A press that changes nothing, such as Up at 20, does not set the flag, so on its own it leads
  // to no commit.
  if (value() != before) m_keyStepped = true;
}

void BandSlider::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats presses and releases; only the last release counts.
  if (!isStepKey(event->key()) || event->isAutoRepeat()) return QAbstractSlider::keyReleaseEvent(event);
  event->accept();
  if (!m_keyStepped) return;
  m_keyStepped = false;
  emit committed();
}

void BandSlider::wheelEvent(QWheelEvent* event) { event->ignore(); }

void BandSlider::paintTics(QPainter& painter, qreal x, bool rightSide) const {
  for (int i = 0; i < kTics; ++i) {
    const bool longMark = i == 0 || i == kTics / 2 || i == kTics - 1;
    const qreal length = longMark ? 10 : 5;
    // Over 0..20 the marks stand for 0, 2, 4 up to 20, placed by the thumb's own formula so they
    // line up with its centre.
    const qreal y = thumbCentreY(minimum() + (maximum() - minimum()) * i / (kTics - 1)) + 0.5;
    QColor c = i == kTics / 2 ? QColor(255, 255, 255, 170) : QColor(255, 255, 255, 60);
    painter.setPen(QPen(c, 1.2));
    // The marks grow away from the track.
    const qreal from = rightSide ? x : x - length;
    painter.drawLine(QPointF(from, y), QPointF(from + length, y));
  }
}

void BandSlider::paintThumb(QPainter& painter, const QPointF& centre) const {
  const QRectF cap(centre.x() - kThumbDepth / 2.0, centre.y() - kThumbLength / 2.0, kThumbDepth,
                   kThumbLength);
  // Soft shadow, a little below the cap.
  for (int i = 3; i >= 1; --i) {
    // Three translucent layers, the widest first, overlap towards the cap, so the shadow is
    // darkest next to it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawRoundedRect(cap.translated(0, 2).adjusted(-i, -i, i, i), 4 + i, 4 + i);
  }
  QLinearGradient grey(cap.topLeft(), cap.bottomLeft());
  grey.setColorAt(0.0, QColor(0xd0, 0xd3, 0xd8));
  grey.setColorAt(0.5, QColor(0x4a, 0x4e, 0x55));
  grey.setColorAt(1.0, QColor(0xc4, 0xc7, 0xcc));
  painter.setBrush(grey);
  painter.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
  painter.drawRoundedRect(cap, 4, 4);
  // The accent line across the middle, over its glow.
  QColor glow = m_accent;
  glow.setAlphaF(0.3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawRect(QRectF(cap.left(), centre.y() - 3, cap.width(), 6));
  painter.setBrush(m_accent);
  painter.drawRect(QRectF(cap.left(), centre.y() - 2, cap.width(), 4));
  if (hasFocus()) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 140), 3));
    painter.drawRoundedRect(cap.adjusted(-4, -4, 4, 4), 7, 7);
    painter.setPen(QPen(m_accent, 1.5));
    painter.drawRoundedRect(cap.adjusted(-4, -4, 4, 4), 7, 7);
  }
}

void BandSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal cx = width() / 2.0;
  const qreal thumbY = thumbCentreY(sliderPosition());
  const qreal top = thumbCentreY(maximum());
  const qreal bottom = thumbCentreY(minimum());
  // Track: dark above the thumb, the accent at half strength below it.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x3a, 0x3f, 0x46));
  painter.drawRoundedRect(QRectF(cx - 2, top, 4, thumbY - top), 2, 2);
  QColor lit = m_accent;
  lit.setAlphaF(0.5);
  painter.setBrush(lit);
  painter.drawRoundedRect(QRectF(cx - 2, thumbY, 4, bottom - thumbY), 2, 2);
  paintTics(painter, cx - kThumbDepth / 2.0 - 6, false);
  paintTics(painter, cx + kThumbDepth / 2.0 + 6, true);
  // Painted last, to cover the place where the two parts of the track meet.
  paintThumb(painter, QPointF(cx, thumbY));
}

}  // namespace korvane
