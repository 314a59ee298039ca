/*
 * Animates a row of bars that follow the microphone level. Each showLevel call picks new target
 * heights, and the animation blends the shown heights from their present state to those targets.
 * Painting reads only the shown heights and the two state flags.
 */
#include "features/sing/mic_visualizer.h"

#include "core/helpers/timings.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QVariantAnimation>

#include <algorithm>

namespace korvane {

MicVisualizer::MicVisualizer(QWidget* parent)
    : QWidget(parent),
      m_from(kBars, kMinHeight),
      m_target(kBars, kMinHeight),
      m_shown(kBars, kMinHeight),
      m_step(new QVariantAnimation(this)) {
  setFixedHeight(int(kMaxHeight));
  setMinimumWidth(sizeHint().width());
  setAttribute(Qt::WA_TransparentForMouseEvents);
  m_step->setStartValue(0.0);
  m_step->setEndValue(1.0);
  connect(m_step, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    const qreal t = v.toReal();
    // Linear blend: a bar going from 20 to 80 stands at 35 when t is 0.25.
    for (int i = 0; i < kBars; ++i) m_shown[i] = m_from[i] + (m_target[i] - m_from[i]) * t;
    QWidget::update();
  });
}

bool MicVisualizer::isAnimating() const { return m_step->state() == QAbstractAnimation::Running; }

void MicVisualizer::showLevel(bool onAir, double level) {
  m_onAir = onAir;
  m_loud = onAir && level > 0.7;
  // Starting from the heights on screen keeps the bars from jumping when a new level interrupts a
  // running step.
  m_from = m_shown;
  auto* random = QRandomGenerator::global();
  for (int i = 0; i < kBars; ++i) {
    // Level 0.5 gives 80 times 0.5 to 1.5, so 40 to 120 before the cap at 100.
    const qreal h = onAir ? (level * 150.0 + 5.0) * (random->generateDouble() + 0.5) : kMinHeight;
    m_target[i] = std::clamp(h, kMinHeight, kMaxHeight);
  }
  m_step->stop();
  // Nothing has to move, but the colours may have changed, so one repaint is enough.
  if (m_from == m_target) {
    QWidget::update();
    return;
  }
  m_step->setDuration(Timings::current().visualizerStepMs);
  m_step->start();
}

void MicVisualizer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const qreal barWidth = 4;
  const qreal gap = 5;
  // 30 x 4 + 29 x 5 = 265, which fits the minimum width of 270.
  const qreal total = kBars * barWidth + (kBars - 1) * gap;
  qreal x = (width() - total) / 2;
  for (int i = 0; i < kBars; ++i, x += barWidth + gap) {
    const qreal h = m_shown[i];
    const QRectF bar(x, (height() - h) / 2, barWidth, h);
    if (m_onAir) {
      QLinearGradient g(bar.bottomLeft(), bar.topLeft());
      g.setColorAt(0, m_loud ? QColor(0xff, 0x17, 0x44) : QColor(0x00, 0xe5, 0xff));
      g.setColorAt(1, m_loud ? QColor(0xff, 0x91, 0x00) : QColor(0x29, 0x79, 0xff));
      painter.setBrush(g);
    } else {
      painter.setBrush(QColor(255, 255, 255, 26));
    }
    painter.drawRoundedRect(bar, 2, 2);
  }
}

}  // namespace korvane
