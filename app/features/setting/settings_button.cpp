/*
 * Paints a button whose look follows m_enabledLevel, a value from 0 (faint) to 1 (full) that
 * blends its colours. A change of the enabled state arrives in changeEvent, which moves the level
 * by animation, and each animation step repaints. Being busy disables the button too, but
 * looksEnabled counts it as enabled, so the full look stays behind the spinner.
 */
#include "features/setting/settings_button.h"

#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/small_spinner.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

namespace korvane {

SettingsButton::SettingsButton(const QString& label, Style style, const QColor& accent, QWidget* parent)
    : Pressable(parent),
      m_label(label),
      m_style(style),
      m_accent(accent),
      m_fade(new QVariantAnimation(this)),
      m_spinner(new SmallSpinner(theme::colour(theme::kBlack), 16, this)) {
  setAccessibleName(label);
  m_spinner->hide();
  m_fade->setDuration(kFadeMs);
  connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_enabledLevel = v.toReal();
    update();
  });
  QFont f = font();
  f.setPixelSize(style == Style::Filled ? 14 : 13);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
  setFont(f);
}

void SettingsButton::setAccent(const QColor& accent) {
  if (accent == m_accent) return;
  m_accent = accent;
  update();
}

void SettingsButton::setBusy(bool busy) {
  if (busy == m_busy) return;
  // Must be set before setEnabled, which sends the EnabledChange event at once: changeEvent reads
  // m_busy through looksEnabled, and with the old value the button would start to fade.
  m_busy = busy;
  m_spinner->setVisible(busy);
  setEnabled(!busy);
  update();
}

QSize SettingsButton::sizeHint() const {
  const QFontMetrics fm(font());
  // A label 100 wide gives 144 by 44 when filled and 124 by 36 as text.
  return {fm.horizontalAdvance(m_label) + (m_style == Style::Filled ? 44 : 24),
          m_style == Style::Filled ? 44 : 36};
}

void SettingsButton::changeEvent(QEvent* event) {
  Pressable::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  const qreal target = looksEnabled() ? 1.0 : 0.0;
  m_fade->stop();
  // An unseen button jumps to its final look, so it does not appear in the middle of a fade.
  if (!isVisible()) {
    m_enabledLevel = target;
    update();
    return;
  }
  // Starts from the present level, so a change reversed halfway turns back without a jump.
  m_fade->setStartValue(m_enabledLevel);
  m_fade->setEndValue(target);
  m_fade->start();
}

void SettingsButton::resizeEvent(QResizeEvent* event) {
  Pressable::resizeEvent(event);
  const QSize s = m_spinner->sizeHint();
  m_spinner->setGeometry(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s));
}

void SettingsButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  // The corner radius is capped at 14: a filled button 44 high has a box of 42, whose half, 21, is
  // cut to 14. Boxes lower than 28 get fully round ends.
  const qreal radius = std::min(box.height() / 2, 14.0);
  const qreal t = m_enabledLevel;
  const auto mix = [t](const QColor& faint, const QColor& full) { return theme::mix(faint, full, t); };
  if (m_style == Style::Filled) {
    QColor full = m_accent;
    if (isDown()) full = full.darker(115);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mix(theme::white(20), full));
    painter.drawRoundedRect(box, radius, radius);
    if (!m_busy) {
      painter.setPen(mix(theme::white(80), theme::colour(theme::kBlack)));
      painter.drawText(rect(), Qt::AlignCenter, m_label);
    }
  } else {
    if (isHovered() || isDown()) {
      QColor tint = m_accent;
      tint.setAlphaF(isDown() ? 0.22 : 0.12);
      painter.setPen(Qt::NoPen);
      painter.setBrush(tint);
      painter.drawRoundedRect(box, radius, radius);
    }
    painter.setPen(mix(theme::white(80), m_accent));
    painter.drawText(rect(), Qt::AlignCenter, m_label);
  }
  paintFocusRing(painter, rect(), radius + 1,
                 m_style == Style::Filled ? theme::colour(theme::kWhite) : m_accent.lighter(130));
}

}  // namespace korvane
