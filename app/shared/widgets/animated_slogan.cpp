/*
 * Moves one line of text through its box in an endless cycle driven by an animation group. The
 * slides feed a progress from 0 to 1 into setProgress, which compares the line's old and new
 * places and asks for a repaint only when the change can be seen. lineImage draws the text once
 * into an image, and paintEvent merely places it. lineImage also sets m_lineWidth, the unit of
 * shiftAt's result, so lineRect has to call it before working out a position. Hiding the widget
 * pauses the cycle, and showing it again carries on from there.
 */
#include "shared/widgets/animated_slogan.h"

#include "shared/theme/theme.h"
#include "shared/widgets/hud/image_bands.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

struct Run {
  QString text;
  QFont font;
  QColor colour;
};

// The fonts derive from the widget's own, so the family follows it. The trailing spaces make the
// gaps, because each run starts where the advance of the last one ends.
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
  // Reuses the rounded tenth of the slides, so the parts always add up to the full cycle: 620 +
  // 4960 + 620 = 6200.
  m_still = m_cycle->addPause(kCycleMs - 2 * (kCycleMs / 10));
  slide(0.9, 1.0);
  m_cycle->setLoopCount(-1);
}

void AnimatedSlogan::setProgress(double progress) {
  // A slide is drawn at most every kSlideFrameMs, and always where it ends (its last value is exact).
  const bool ends = progress == 0.1 || progress == 1.0;
  if (!ends && m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < kSlideFrameMs) return;
  const QRect before = lineRect(m_shown);
  const QRect after = lineRect(progress);
  // Most of each slide happens outside the box: nothing there to repaint.
  const QRect box = rect();
  // The old place counts too, so the step that takes the line out of the box still repaints and
  // erases it. m_shown moves only together with a repaint and so matches what was last asked to be
  // drawn.
  if (before != after && (before.intersects(box) || after.intersects(box))) {
    m_shown = progress;
    m_sinceRepaint.start();
    update();
  }
}

QRect AnimatedSlogan::lineRect(double progress) {
  const QImage& line = lineImage();
  const QSize size = (QSizeF(line.size()) / line.devicePixelRatio()).toSize();
  // In a 400 px box, an image of 316 px with 300 px of text rests at 42; at progress 0 the shift
  // of 3 puts it at 42 + 900 = 942, outside the box.
  const int left = int(std::lround((width() - size.width()) / 2.0 + shiftAt(progress) * m_lineWidth));
  return {QPoint(left, 0), size};
}

const QImage& AnimatedSlogan::lineImage() {
  const qreal ratio = devicePixelRatioF();
  // The accent is not compared, as only the constructor sets it.
  if (!m_line.isNull() && m_lineFor == size() && m_lineFont == font() && m_line.devicePixelRatio() == ratio)
    return m_line;
  m_lineFor = size();
  m_lineFont = font();
  const QList<Run> line = runs(font(), m_accent);
  const double natural = runsWidth(line);
  // A natural width of 400 in a 300 px box gives 0.75 and a drawn width of 300.
  const double scale = natural > 0 ? std::min(1.0, width() / natural) : 1.0;
  m_lineWidth = natural * scale;
  constexpr int kOverhang = 8;  // the italic run leans past its advance
  m_line = QImage(QSize(int(std::ceil(m_lineWidth)) + 2 * kOverhang, std::max(1, height())) * ratio,
                  QImage::Format_ARGB32_Premultiplied);
  m_line.setDevicePixelRatio(ratio);
  m_line.fill(Qt::transparent);
  QPainter painter(&m_line);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The origin sits at mid-height, so scaling shrinks the text towards the middle line.
  painter.translate(kOverhang, height() / 2.0);
  painter.scale(scale, scale);
  double x = 0;
  for (const Run& run : line) {
    const QFontMetricsF metrics(run.font);
    painter.setFont(run.font);
    painter.setPen(run.colour);
    // Centres each run on the middle line instead of sharing a baseline: ascent 18 and descent 4
    // put the baseline 7 below it, so the run spans 11 both ways.
    painter.drawText(QPointF(x, (metrics.ascent() - metrics.descent()) / 2.0), run.text);
    x += metrics.horizontalAdvance(run.text);
  }
  return m_line;
}

bool AnimatedSlogan::isAnimating() const { return m_cycle->state() == QAbstractAnimation::Running; }

bool AnimatedSlogan::isStill() const { return isAnimating() && m_cycle->currentAnimation() == m_still; }

// Runs from 3 through 0 to -3. OutBack overshoots, so the line passes its place and settles back:
// at 0.05 the shift is about -0.26. InBack mirrors this with a small move to the right before
// leaving to the left.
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

void AnimatedSlogan::paintEvent(QPaintEvent* event) {
  const QRect place = lineRect(m_shown);
  if (!place.intersects(rect())) return;
  QPainter painter(this);
  drawImageInBands(painter, place.topLeft(), lineImage(), event->region());
}

}  // namespace korvane
