/*
 * Draws a selectable card whose colours slide between a dim and a lit look. setState() decides
 * whether the card is lit and drives m_fade; each animation step stores its value in m_level and
 * repaints, and paintEvent() blends its colours by that level. The mark and the bold label follow
 * the state at once, without waiting for the fade. setShape() switches the size rules and decides
 * whether the description is drawn.
 */
#include "features/emoji/transition_card.h"

#include "core/helpers/icons.h"
#include "core/helpers/timings.h"

#include <QPainter>
#include <QTextLayout>
#include <QVariantAnimation>

namespace korvane {

namespace {

constexpr char16_t kCheckCircle = 0xe86c;
constexpr char16_t kRadioOn = 0xe837;
constexpr char16_t kRadioOff = 0xe836;

// Blends each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b. For the
// label ink, alpha 120 to 255 at t = 0.5 comes to about 188.
QColor mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t,
                          a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QColor withAlpha(QColor c, qreal a) {
  c.setAlphaF(a);
  return c;
}

// Up to maxLines lines of text wrapped into width, the last one cut with an ellipsis.
void drawLines(QPainter& painter, const QString& text, const QRectF& box, int maxLines) {
  // The layout only finds where the lines break; the painter draws the text itself.
  QTextLayout layout(text, painter.font());
  layout.beginLayout();
  const QFontMetricsF fm(painter.font());
  qreal y = box.top();
  for (int i = 0; i < maxLines; ++i) {
    QTextLine line = layout.createLine();
    if (!line.isValid()) break;
    line.setLineWidth(box.width());
    const bool last = i == maxLines - 1;
    // The last permitted line takes all the remaining text, not just its own part, so that
    // elidedText() sees an overflow and adds the ellipsis.
    const QString piece = text.mid(line.textStart(), last ? -1 : line.textLength());
    const QString shown = last ? fm.elidedText(piece, Qt::ElideRight, box.width()) : piece;
    painter.drawText(QRectF(box.left(), y, box.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     shown.trimmed());
    y += fm.height();
  }
  layout.endLayout();
}

}  // namespace

TransitionCard::TransitionCard(const QString& name, const QString& description, const QColor& accent,
                               QWidget* parent)
    : Pressable(parent),
      m_name(name),
      m_description(description),
      m_accent(accent),
      m_fade(new QVariantAnimation(this)) {
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(labelFor(name));
  setAccessibleDescription(description);
  connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_level = v.toReal();
    update();
  });
  setShape(Shape::Portrait);
}

// For example, "slide_left" becomes "SLIDE LEFT". Only the shown and spoken label changes; name()
// keeps the original spelling.
QString TransitionCard::labelFor(const QString& name) { return name.toUpper().replace(u'_', u' '); }

// setFixedWidth() and setFixedHeight() set both the minimum and the maximum, so each branch must
// also release the dimension the other one fixed. Without that, a card going from portrait to
// landscape would stay 160 wide.
void TransitionCard::setShape(Shape shape) {
  m_shape = shape;
  if (shape == Shape::Portrait) {
    setFixedWidth(kPortraitWidth);
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  } else {
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    setFixedHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  updateGeometry();
  update();
}

QSize TransitionCard::sizeHint() const {
  return m_shape == Shape::Portrait ? QSize(kPortraitWidth, 95) : QSize(180, 44);
}

char16_t TransitionCard::markGlyph() const {
  // Auto-cycling wins over selection, so the selected card shows the check as well.
  if (m_autoCycle) return kCheckCircle;
  return m_selected ? kRadioOn : kRadioOff;
}

void TransitionCard::setState(bool selected, bool autoCycle) {
  m_selected = selected;
  m_autoCycle = autoCycle;
  const bool highlighted = selected || autoCycle;
  setAccessibleDescription((highlighted ? QStringLiteral("selected. ") : QString()) + m_description);
  // The mark can change while the highlight does not, for example when auto-cycling starts on the
  // selected card, so a repaint is still needed. A running fade is left alone, since its target is
  // the same.
  if (highlighted == m_highlighted) return update();
  m_highlighted = highlighted;
  m_fade->stop();
  // A card that is not visible jumps straight to its end level, so it appears in its final
  // colours.
  if (!isVisible()) {
    m_level = highlighted ? 1 : 0;
    return update();
  }
  m_fade->setDuration(Timings::current().transitionCardMs);
  // Starting from the current level lets a change in mid-fade turn back without a jump in colour.
  m_fade->setStartValue(m_level);
  m_fade->setEndValue(highlighted ? 1.0 : 0.0);
  m_fade->start();
}

void TransitionCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  const qreal t = m_level;
  painter.setPen(QPen(mix(QColor(255, 255, 255, 25), withAlpha(m_accent, 0.9), t), 1.2));
  painter.setBrush(mix(QColor(255, 255, 255, 10), withAlpha(m_accent, 0.18), t));
  painter.drawRoundedRect(box, 12, 12);

  const QColor ink = mix(QColor(255, 255, 255, 120), QColor(255, 255, 255, 255), t);
  const QColor mark = mix(QColor(255, 255, 255, 90), m_accent, t);
  const qreal pad = 10;
  painter.setFont(icons::font(18));
  painter.setPen(mark);
  // In landscape the mark is centred vertically: a 44 high card has a box of 42, which puts the
  // mark 11 below its top.
  const QRectF markBox(box.left() + pad,
                       box.top() + (m_shape == Shape::Portrait ? pad : (box.height() - 20) / 2), 20, 20);
  painter.drawText(markBox, Qt::AlignCenter, icons::text(markGlyph()));

  QFont labelFont = font();
  labelFont.setPixelSize(12);
  labelFont.setBold(m_highlighted);
  labelFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
  painter.setFont(labelFont);
  painter.setPen(ink);
  // The width left after the mark, its gap of 6 and the right padding: a 160 wide card gives 159 -
  // 10 - 31 - 6 = 112.
  const QRectF labelBox(markBox.right() + 6, markBox.top(), box.right() - pad - markBox.right() - 6, 20);
  painter.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(labelFont).elidedText(labelFor(m_name), Qt::ElideRight, labelBox.width()));

  if (m_shape == Shape::Portrait && !m_description.isEmpty()) {
    QFont small = font();
    small.setPixelSize(11);
    painter.setFont(small);
    painter.setPen(mix(QColor(255, 255, 255, 90), QColor(255, 255, 255, 190), t));
    drawLines(painter, m_description,
              QRectF(box.left() + pad, markBox.bottom() + 8, box.width() - 2 * pad, 40), 2);
  }
  paintFocusRing(painter, box, 12, m_accent);
}

}  // namespace korvane
