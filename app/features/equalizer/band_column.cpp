/*
 * Stacks a band's label, slider, level text and unit, and keeps two sources of the level apart:
 * the model's, stored on each update, and the hand's, reported by the slider. While the slider is
 * held, the text follows the hand, and a model update is stored but not written; letting go brings
 * the stored level back to the text.
 */
#include "features/equalizer/band_column.h"

#include "features/equalizer/band_slider.h"
#include "shared/widgets/plain_text_label.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace korvane {

namespace {

QString labelStyle(const QColor& colour, int px, bool bold) {
  return QStringLiteral("color: %1; background: transparent; font-size: %2px; font-weight: %3;")
      .arg(colour.name(QColor::HexArgb))
      .arg(px)
      .arg(bold ? 700 : 400);
}

}  // namespace

BandColumn::BandColumn(const QColor& accent, QWidget* parent)
    : QWidget(parent),
      m_label(plainTextLabel({}, this)),
      m_slider(new BandSlider(accent, this)),
      m_level(new QLabel(this)),
      m_unit(new QLabel(QStringLiteral("dB"), this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 4, 2, 4);
  column->setSpacing(4);
  m_label->setAlignment(Qt::AlignCenter);
  m_label->setStyleSheet(labelStyle(QColor(255, 255, 255, 190), 11, true));
  m_level->setTextFormat(Qt::PlainText);
  m_level->setAlignment(Qt::AlignCenter);
  m_unit->setAlignment(Qt::AlignCenter);
  m_unit->setStyleSheet(labelStyle(QColor(255, 255, 255, 110), 10, false));
  column->addWidget(m_label);
  column->addWidget(m_slider, 1, Qt::AlignHCenter);
  column->addWidget(m_level);
  column->addWidget(m_unit);
  setAccent(accent);
  // The value under the slider follows the hand during a drag, whatever the model says meanwhile.
  connect(m_slider, &BandSlider::sliderMoved, this, [this](int v) { showLevelText(v); });
  // The release comes before the slider's committed signal, so a change made on commit arrives
  // through show() afterwards and has the last word.
  connect(m_slider, &BandSlider::sliderReleased, this, [this] { showLevelText(m_modelLevel); });
}

void BandColumn::setAccent(const QColor& accent) {
  m_slider->setAccent(accent);
  m_level->setStyleSheet(labelStyle(accent, 14, true));
}

QString BandColumn::levelTextFor(double level) {
  // NaN and the infinities have no whole number to show, so they become a dash.
  if (!std::isfinite(level)) return QStringLiteral("-");
  const double whole = std::round(level);  // halves away from zero
  // -0.4 rounds to negative zero, which compares equal to 0 and is replaced by plain 0.0, so the
  // text carries no minus sign.
  return QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
}

void BandColumn::show(const QString& label, double level) {
  m_modelLevel = level;
  if (m_label->text() != label) m_label->setText(label);
  m_slider->setAccessibleName(label + QStringLiteral(" band"));
  m_slider->showLevel(level);
  if (!m_slider->isSliderDown()) showLevelText(level);
}

void BandColumn::showLevelText(double level) {
  const QString text = levelTextFor(level);
  m_level->setText(text);
  m_slider->setAccessibleDescription(text + QStringLiteral(" dB"));
}

QString BandColumn::levelText() const { return m_level->text(); }
QString BandColumn::label() const { return m_label->text(); }

}  // namespace korvane
