/*
 * Lays out a captioned stepper and turns presses of its two buttons into requests. setLevel is the
 * path in: it stores the level in m_shown, writes the text and dims a button at its bound. press
 * is the path out: it checks m_shown and emits stepRequested without changing anything, so the
 * display moves only when the owner answers with another setLevel.
 */
#include "shared/widgets/step_control.h"

#include "shared/widgets/fit_label.h"

#include "core/helpers/icons.h"
#include "data/models/equalizer_model.h"
#include "shared/theme/control_looks.h"
#include "shared/theme/style_sheets.h"
#include "shared/widgets/control_button.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace korvane {

namespace {
constexpr char16_t kRemove = 0xe15b;
}  // namespace

StepControl::StepControl(const QString& caption, const QColor& captionColour, int width, QWidget* parent)
    : QWidget(parent), m_captionColour(captionColour) {
  setFixedWidth(width);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 8, 10, 8);
  column->setSpacing(6);

  auto* title = new FitLabel(caption, this);  // scaled down rather than cut in a narrow stepper
  QFont tf = title->font();
  tf.setPixelSize(theme::kTypeCaption);
  tf.setBold(true);
  tf.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  title->setFont(tf);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(theme::css::label(captionColour));
  column->addWidget(title);

  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  m_minus = new ControlButton(
      kRemove, {}, theme::looks::stepperButton(captionColour), [this] { press(-1); }, this);
  m_minus->setSpokenName(caption + QStringLiteral(" down"));
  m_plus = new ControlButton(
      icons::kAdd, {}, theme::looks::stepperButton(captionColour), [this] { press(+1); }, this);
  m_plus->setSpokenName(caption + QStringLiteral(" up"));
  m_value = new QLabel(this);
  QFont vf = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  vf.setPixelSize(theme::kTypeStepValue);
  vf.setBold(true);
  m_value->setFont(vf);
  m_value->setAlignment(Qt::AlignCenter);
  m_value->setMinimumWidth(36);
  m_value->setFixedHeight(30);
  m_value->setStyleSheet(theme::css::text({theme::colour(theme::kText)}) + QStringLiteral(" ") +
                         theme::css::box(theme::black(150), theme::white(20), 8));
  m_value->setAccessibleName(caption);
  row->addWidget(m_minus);
  // The stretch of 1 gives the value whatever width the two buttons leave.
  row->addWidget(m_value, 1);
  row->addWidget(m_plus);
  column->addLayout(row);
  setTabOrder(m_minus, m_plus);
  // Comes last because setLevel writes to the label and both buttons, which must exist by now.
  setLevel(EqualizerModel::kLevelNeutral);
}

QString StepControl::levelText(double level) {
  // A NaN or infinite level reads as "0". Otherwise lround rounds halves away from zero: 14.6 is
  // 2.6 above 12 and gives "+3", 11.5 gives "-1", 11.6 gives "0".
  const double d = std::isfinite(level) ? level - EqualizerModel::kLevelNeutral : 0.0;
  const long whole = std::lround(d);
  if (whole == 0) return QStringLiteral("0");
  return whole > 0 ? QStringLiteral("+%1").arg(whole) : QString::number(whole);
}

QString StepControl::valueText() const { return m_value->text(); }

void StepControl::setLevel(double level) {
  // Kept unrounded and unclamped, since the bounds are tested on the real level: 23.6 already
  // reads "+12", yet plus stays active until 24.
  m_shown = level;
  const QString text = levelText(level);
  m_value->setText(text);
  m_value->setAccessibleDescription(text);
  // Written as a negated comparison so that NaN, which fails every ordering test, makes both
  // buttons inactive.
  m_minus->setInactive(!(level > EqualizerModel::kLevelMin));
  m_plus->setInactive(!(level < EqualizerModel::kLevelMax));
}

void StepControl::press(int direction) {
  // Only from inside the range; a level at (or beyond) a bound asks for nothing.
  if (direction > 0 ? !(m_shown < EqualizerModel::kLevelMax) : !(m_shown > EqualizerModel::kLevelMin)) return;
  emit stepRequested(direction);
}

void StepControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(theme::tint(m_captionColour, 0.28), 1));
  painter.setBrush(theme::tint(m_captionColour, 0.07));
  // Half a pixel inwards on each side puts the 1-pixel outline wholly inside the widget instead of
  // half cut off.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme::kRadiusStepper,
                          theme::kRadiusStepper);
}

}  // namespace korvane
