#include "shared/widgets/animated_slogan.h"

#include "shared/theme/theme.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace korvane {

namespace {

struct Run {
  QString text;
  QFont font;
  QColor colour;
};

QList<Run> runs(const QFont& base, const QColor& accent) {
  QFont brand = base;
  brand.setPixelSize(22);
  brand.setWeight(QFont::Medium);
  QFont bar = base;
  bar.setPixelSize(18);
  bar.setWeight(QFont::Light);
  QFont line = base;
  line.setPixelSize(18);
  line.setItalic(true);
  return {{QStringLiteral("korvane "), brand, accent},
          {QStringLiteral("| "), bar, theme::colour(theme::kSloganBar)},
          {QStringLiteral("Your Ultimate Media Universe"), line, theme::whiteF(0.8)}};
}

double runsWidth(const QList<Run>& line) {
  double width = 0;
  for (const Run& run : line) width += QFontMetricsF(run.font).horizontalAdvance(run.text);
  return width;
}

}  // namespace

AnimatedSlogan::AnimatedSlogan(const QColor& accent, QWidget* parent) : QWidget(parent), m_accent(accent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAccessibleName(QStringLiteral("korvane | Your Ultimate Media Universe"));
  // The cycle as three parts: the slide in (the first tenth), the still middle, the slide out (the last
  // tenth). The middle is a pause, during which the animation clock does not tick at all.
  m_cycle = new QSequentialAnimationGroup(this);
  const auto slide = [this](double from, double to) {
    auto* part = new QVariantAnimation(m_cycle);
    part->setStartValue(from);
    part->setEndValue(to);
    part->setDuration(kCycleMs / 10);
    connect(part, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setProgress(value.toDouble()); });
    m_cycle->addAnimation(part);
  };
  slide(0.0, 0.1);
  m_still = m_cycle->addPause(kCycleMs - 2 * (kCycleMs / 10));
  slide(0.9, 1.0);
  m_cycle->setLoopCount(-1);
}

void AnimatedSlogan::setProgress(double progress) {
  const bool moved = shiftAt(progress) != shiftAt(m_progress);
  m_progress = progress;
  if (moved) update();
}

bool AnimatedSlogan::isAnimating() const { return m_cycle->state() == QAbstractAnimation::Running; }

bool AnimatedSlogan::isStill() const { return isAnimating() && m_cycle->currentAnimation() == m_still; }

double AnimatedSlogan::shiftAt(double progress) {
  static const QEasingCurve in(QEasingCurve::OutBack);
  static const QEasingCurve out(QEasingCurve::InBack);
  if (progress < 0.1) return 3.0 * (1.0 - in.valueForProgress(progress / 0.1));
  if (progress < 0.9) return 0.0;
  return -3.0 * out.valueForProgress((progress - 0.9) / 0.1);
}

QSize AnimatedSlogan::sizeHint() const { return {int(runsWidth(runs(font(), m_accent))) + 8, 34}; }

void AnimatedSlogan::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_cycle->state() == QAbstractAnimation::Paused) {
    m_cycle->resume();
  } else {
    m_cycle->start();
  }
}

void AnimatedSlogan::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (m_cycle->state() == QAbstractAnimation::Running) m_cycle->pause();
}

void AnimatedSlogan::paintEvent(QPaintEvent*) {
  const QList<Run> line = runs(font(), m_accent);
  const double natural = runsWidth(line);
  if (natural <= 0) return;
  const double scale = std::min(1.0, width() / natural);
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(rect());
  painter.translate(width() / 2.0, height() / 2.0);
  painter.scale(scale, scale);
  painter.translate(-natural / 2.0 + shiftAt(m_progress) * natural, 0);
  double x = 0;
  for (const Run& run : line) {
    const QFontMetricsF metrics(run.font);
    painter.setFont(run.font);
    painter.setPen(run.colour);
    painter.drawText(QPointF(x, (metrics.ascent() - metrics.descent()) / 2.0), run.text);
    x += metrics.horizontalAdvance(run.text);
  }
}

}  // namespace korvane
