#include "shared/widgets/circular_progress.h"

#include <QEasingCurve>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace korvane {

namespace {

constexpr qint64 kCycleMs = 1400;  // one grow-and-shrink of the arc
constexpr qreal kMinSweep = 12.0;  // degrees
constexpr qreal kMaxSweep = 280.0;
// Each cycle starts where the trailing end stopped, so the arc never jumps.
constexpr qreal kTurnPerCycle = kMaxSweep - kMinSweep;

}  // namespace

CircularProgress::CircularProgress(const QColor& colour, qreal strokeWidth, int diameter, QWidget* parent)
    : QWidget(parent), m_colour(colour), m_strokeWidth(strokeWidth), m_diameter(diameter) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(diameter, diameter);
  setAccessibleName(QStringLiteral("Loading"));
  m_frames = new QTimer(this);
  m_frames->setInterval(kFrameMs);
  connect(m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

bool CircularProgress::isAnimating() const { return m_frames->isActive(); }

void CircularProgress::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Resume where the arc stopped, so a hidden spinner does not jump when it comes back.
  m_clock.start();
  m_frames->start();
}

void CircularProgress::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (m_clock.isValid()) m_pausedAtMs += m_clock.elapsed();
  m_clock.invalidate();
  m_frames->stop();
}

void CircularProgress::paintEvent(QPaintEvent*) {
  const qint64 elapsed = m_pausedAtMs + (m_clock.isValid() ? m_clock.elapsed() : 0);
  const qint64 cycle = elapsed / kCycleMs;
  const qreal phase = qreal(elapsed % kCycleMs) / kCycleMs;
  static const QEasingCurve ease(QEasingCurve::InOutCubic);
  qreal head = 0;  // how far the leading end has run ahead in this cycle
  qreal tail = 0;  // how far the trailing end has caught up
  if (phase < 0.5) {
    head = ease.valueForProgress(phase * 2) * (kMaxSweep - kMinSweep);
  } else {
    head = kMaxSweep - kMinSweep;
    tail = ease.valueForProgress((phase - 0.5) * 2) * (kMaxSweep - kMinSweep);
  }
  const qreal spin = std::fmod(elapsed * 360.0 / 2000.0 + cycle * kTurnPerCycle, 360.0);
  const qreal start = spin + tail;
  const qreal sweep = kMinSweep + head - tail;

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal inset = m_strokeWidth / 2 + 0.5;
  const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  QColor track = m_colour;
  track.setAlphaF(m_colour.alphaF() * 0.15);
  painter.setPen(QPen(track, m_strokeWidth));
  painter.drawEllipse(ring);
  painter.setPen(QPen(m_colour, m_strokeWidth, Qt::SolidLine, Qt::RoundCap));
  // Qt counts angles counter-clockwise in sixteenths of a degree; the arc runs clockwise.
  painter.drawArc(ring, int(-(start)*16), int(-sweep * 16));
}

}  // namespace korvane
