/*
 * Paints a rounded button with a centred icon and label, and swaps the icon for a spinner child
 * while busy. setBusy() changes the text, the enabled state and the spinner together, then has the
 * spinner placed again. The spinner is positioned in resizeEvent() while the label is drawn in
 * paintEvent(), so both must work out the same centred row.
 */
#include "features/login/filled_button.h"

#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/icon_glyph.h"

#include <QFontMetrics>
#include <QPainter>

namespace korvane {

namespace {

constexpr int kIconSize = 20;
constexpr int kGap = 10;

// Shared by measuring and painting; a different font in either would put the label off centre or
// cut it.
QFont labelFont(const QFont& base) {
  QFont font = base;
  font.setPixelSize(15);
  font.setWeight(QFont::Bold);
  return font;
}

}  // namespace

FilledButton::FilledButton(char16_t glyph, const QString& label, const QColor& colour,
                           std::function<void()> onPressed, QWidget* parent)
    : Pressable(parent),
      m_glyph(glyph),
      m_label(label),
      m_colour(colour),
      m_spinner(new SmallSpinner(theme::white(150), 16, this)),
      m_onPressed(std::move(onPressed)) {
  setText(label);
  setAccessibleName(label);
  setCursor(Qt::PointingHandCursor);
  m_spinner->hide();
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!m_busy && m_onPressed) m_onPressed();
  });
}

void FilledButton::setColour(const QColor& colour) {
  m_colour = colour;
  update();
}

void FilledButton::setBusy(bool busy, const QString& busyLabel) {
  m_busy = busy;
  m_busyLabel = busyLabel;
  // Without a busy label the normal one stays beside the spinner.
  setText(busy && !busyLabel.isEmpty() ? busyLabel : m_label);
  setAccessibleName(text());
  setEnabled(!busy);
  m_spinner->setVisible(busy);
  // The new text can be wider or narrower while the button keeps its size, so no resize would come
  // to centre the spinner again. The handler ignores its argument, which makes null fine here.
  resizeEvent(nullptr);
  update();
}

QSize FilledButton::sizeHint() const {
  const int label = QFontMetrics(labelFont(font())).horizontalAdvance(text());
  // A label 60 pixels wide gives 48 + 20 + 10 + 60 = 138. The icon's room is counted even without
  // a glyph, so the width does not depend on it.
  return {48 + kIconSize + kGap + label, 50};
}

void FilledButton::resizeEvent(QResizeEvent*) {
  const int label = QFontMetrics(labelFont(font())).horizontalAdvance(text());
  // Must match the busy row in paintEvent(). In a button 200 wide with an 84 pixel label the row
  // is 16 + 10 + 84 = 110, so the spinner starts at 45 and the text at 71.
  const int total = 16 + kGap + label;
  m_spinner->move((width() - total) / 2, (height() - 16) / 2);
}

void FilledButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the one-pixel busy outline inside the widget and on whole pixels.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // At a height of 44 the box is 43 high and the radius stops at 16; a box lower than 32 gets
  // fully round ends.
  const qreal radius = std::min<qreal>(box.height() / 2, 16);
  QColor fill = m_busy ? theme::white(26) : m_colour;
  if (!m_busy && isDown())
    fill = fill.darker(115);
  else if (!m_busy && isHovered())
    fill = fill.lighter(112);
  painter.setPen(m_busy ? QPen(theme::white(40), 1) : Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(box, radius, radius);

  const QColor ink = m_busy ? theme::white(150) : theme::colour(theme::kWhite);
  painter.setFont(labelFont(font()));
  const int label = painter.fontMetrics().horizontalAdvance(text());
  // The gap counts only when something stands before the label, so a button without a glyph
  // centres its text alone.
  const int iconWidth = m_busy ? 16 : (m_glyph ? kIconSize : 0);
  const int total = iconWidth + (iconWidth ? kGap : 0) + label;
  int x = (width() - total) / 2;
  if (!m_busy && m_glyph) {
    IconGlyph::paintGlyph(painter, QRectF(x, (height() - kIconSize) / 2.0, kIconSize, kIconSize), m_glyph,
                          ink, kIconSize);
  }
  x += iconWidth + (iconWidth ? kGap : 0);
  painter.setPen(ink);
  painter.drawText(QRect(x, 0, label + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
  paintFocusRing(painter, rect(), radius, theme::colour(theme::kWhite));
}

}  // namespace korvane
