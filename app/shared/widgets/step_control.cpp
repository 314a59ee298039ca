/*
 * Lets the user move one of two levels in the shared equalizer model by one step. The widget keeps
 * no copy of the level: a press runs step, which edits the model, refreshes its observers and
 * sends the command to the player. The observer set up in the constructor brings the level back
 * through showLevel, which updates the label and both buttons. Changes made by other views of the
 * model arrive by the same route.
 */
#include "shared/widgets/step_control.h"

#include "core/constants/theme.h"
#include "core/helpers/icons.h"
#include "core/helpers/registry.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/widgets/control_button.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace korvane {

Q_LOGGING_CATEGORY(lcStep, "korvane.widgets.stepper")

namespace {

constexpr char16_t kRemove = 0xe15b;

// The fill and rim are translucent copies of the accent, at 16 % and 45 %, so both buttons follow
// the caption's colour.
ControlButton::Look roundLook(const QColor& accent) {
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(34, 34);
  look.iconSize = 18;
  look.iconColour = QColor::fromRgba(theme::kText);
  QColor fill = accent;
  fill.setAlphaF(0.16);
  look.fill = fill;
  QColor rim = accent;
  rim.setAlphaF(0.45);
  look.border = rim;
  return look;
}

// Returns a reference into the model, so that step can write to whichever level this control
// stands for.
double& levelOf(EqualizerModel& model, StepControl::Level level) {
  return level == StepControl::Level::Tempo ? model.tempo : model.key;
}

}  // namespace

StepControl::StepControl(Level level, const QString& caption, const QColor& captionColour, int width,
                         QWidget* parent)
    : QWidget(parent), m_level(level), m_captionColour(captionColour) {
  setFixedWidth(width);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 8, 10, 8);
  column->setSpacing(6);

  auto* title = new QLabel(caption, this);
  QFont tf = title->font();
  tf.setPixelSize(10);
  tf.setBold(true);
  tf.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  title->setFont(tf);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(captionColour.name()));
  column->addWidget(title);

  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  m_minus = new ControlButton(kRemove, {}, roundLook(captionColour), [this] { step(-1); }, this);
  // The button has no text, so the spoken name joins caption and direction: "Tempo" becomes "Tempo
  // down".
  m_minus->setSpokenName(caption + QStringLiteral(" down"));
  m_plus = new ControlButton(icons::kAdd, {}, roundLook(captionColour), [this] { step(+1); }, this);
  m_plus->setSpokenName(caption + QStringLiteral(" up"));
  m_value = new QLabel(this);
  QFont vf = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  vf.setPixelSize(16);
  vf.setBold(true);
  m_value->setFont(vf);
  m_value->setAlignment(Qt::AlignCenter);
  m_value->setMinimumWidth(44);
  m_value->setFixedHeight(30);
  m_value->setStyleSheet(
      QStringLiteral("color: %1; background: rgba(0,0,0,150); border: 1px solid rgba(255,255,255,20);"
                     " border-radius: 8px;")
          .arg(QColor::fromRgba(theme::kText).name()));
  m_value->setAccessibleName(caption);
  row->addWidget(m_minus);
  row->addWidget(m_value, 1);
  row->addWidget(m_plus);
  column->addLayout(row);
  setTabOrder(m_minus, m_plus);

  // Without an equalizer controller nothing is observed: the label stays blank and step returns
  // false.
  if (auto* eq = Registry::instance().find<EqualizerController>()) {
    eq->equalizer.observe(this, [this](const EqualizerModel& model) {
      showLevel(m_level == Level::Tempo ? model.tempo : model.key);
    });
  }
}

QString StepControl::levelText(double level) {
  const double d = std::isfinite(level) ? level - kNeutral : 0.0;
  const long whole = std::lround(d);
  if (whole == 0) return QStringLiteral("0");
  return whole > 0 ? QStringLiteral("+%1").arg(whole) : QString::number(whole);
}

QString StepControl::valueText() const { return m_value->text(); }

void StepControl::showLevel(double level) {
  const QString text = levelText(level);
  m_value->setText(text);
  // The accessible name stays the caption, while the description carries the changing value.
  m_value->setAccessibleDescription(text);
  // Written as negated comparisons so that NaN, for which every comparison is false, turns off
  // both buttons. The bound check in step relies on the same form.
  m_minus->setInactive(!(level > kMin));
  m_plus->setInactive(!(level < kMax));
}

// Only the sign of direction counts: above zero is one up, anything else one down. From 12, a step
// up stores 13, which is shown as "+1".
bool StepControl::step(int direction) {
  auto* eq = Registry::instance().find<EqualizerController>();
  if (!eq) return false;
  const double now = m_level == Level::Tempo ? eq->equalizer().tempo : eq->equalizer().key;
  // Steps only from inside the range; a level at (or beyond) a bound stays where it is.
  if (direction > 0 ? !(now < kMax) : !(now > kMin)) return false;
  // The edit comes first, so that both the observers called by refresh and the command built below
  // see the new level.
  levelOf(eq->equalizer.edit(), m_level) = now + (direction > 0 ? 1.0 : -1.0);
  eq->equalizer.refresh();
  // A missing link is only logged: the local change stays and the step still counts as done.
  if (auto* link = Registry::instance().find<WebsocketController>()) {
    link->sendCommandToPlayer(eq->seteqCommand());
  } else {
    qCWarning(lcStep) << "No link: equalizer step not sent";
  }
  return true;
}

void StepControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor rim = m_captionColour;
  rim.setAlphaF(0.28);
  QColor fill = m_captionColour;
  fill.setAlphaF(0.07);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(fill);
  // The half-pixel inset centres the one-pixel rim on whole pixels, so its straight edges stay
  // sharp and are not cut off.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

}  // namespace korvane
