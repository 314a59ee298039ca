/*
 * Paints the keys and tabs of the on-screen keyboard, both as Pressable buttons that draw their
 * own background, text and focus ring. The setters store a value and call update, and paintEvent
 * then picks the colours from the stored accent and the pressed, hovered or chosen state. What a
 * click does is left to whoever connects to it.
 */
#include "features/library/keyboard_key.h"

#include "shared/theme/theme.h"

#include <QPainter>

namespace korvane {

namespace {
constexpr qreal kKeyRadius = 10;
// A tab is 34 high and its box is inset by 1 on each side, which leaves 32; a radius of 16 makes
// the ends half circles.
constexpr qreal kPillRadius = 16;
}  // namespace

KeyboardKey::KeyboardKey(const QString& key, const QColor& accent, QWidget* parent)
    : Pressable(parent), m_key(key), m_accent(accent) {
  setObjectName("keyboardKey");
  setAttribute(Qt::WA_TranslucentBackground);
  // A key of spaces has no visible text to be named by, and an empty key counts as blank too.
  setAccessibleName(key.trimmed().isEmpty() ? QStringLiteral("Space") : shownText());
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KeyboardKey::setAccent(const QColor& accent) {
  m_accent = accent;
  update();
}

void KeyboardKey::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The half pixel inset puts the 1 wide outline on whole pixels and keeps it inside the widget.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // Pressed wins over hovered, since the pointer is usually over a key while it is pressed.
  const QColor fill = isDown() ? theme::tint(m_accent, 0.45) : theme::whiteF(isHovered() ? 0.16 : 0.08);
  painter.setPen(QPen(theme::white(32), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, kKeyRadius, kKeyRadius);
  QFont label = font();
  label.setPixelSize(18);
  label.setBold(true);
  painter.setFont(label);
  painter.setPen(theme::colour(theme::kWhite));
  const QFontMetrics metrics(label);
  painter.drawText(rect(), Qt::AlignCenter, metrics.elidedText(shownText(), Qt::ElideRight, width() - 6));
  paintFocusRing(painter, box, kKeyRadius, m_accent);
}

KeyboardTab::KeyboardTab(const QString& label, const QColor& accent, QWidget* parent)
    : Pressable(parent), m_label(label), m_accent(accent) {
  setObjectName("keyboardTab");
  setAttribute(Qt::WA_TranslucentBackground);
  setAccessibleName(label);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KeyboardTab::setChosen(bool chosen) {
  if (chosen == m_chosen) return;
  m_chosen = chosen;
  setAccessibleDescription(chosen ? QStringLiteral("selected tab") : QString());
  update();
}

// The font must match the one in paintEvent, or the label may not fit, as the tab draws it without
// eliding. The 36 gives 18 on each side: a label 60 wide makes a tab of 96 by 34.
QSize KeyboardTab::sizeHint() const {
  QFont label = font();
  label.setPixelSize(13);
  label.setBold(true);
  return {QFontMetrics(label).horizontalAdvance(m_label) + 36, 34};
}

void KeyboardTab::setAccent(const QColor& accent) {
  m_accent = accent;
  update();
}

void KeyboardTab::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (m_chosen) {
    QLinearGradient pill(box.topLeft(), box.bottomRight());
    pill.setColorAt(0, theme::tint(m_accent, 0.7));
    pill.setColorAt(1, theme::tint(m_accent, 0.4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(pill);
    painter.drawRoundedRect(box, kPillRadius, kPillRadius);
  }
  QFont label = font();
  label.setPixelSize(13);
  label.setBold(true);
  painter.setFont(label);
  painter.setPen(m_chosen ? theme::colour(theme::kWhite) : theme::whiteF(isHovered() ? 0.8 : 0.54));
  painter.drawText(rect(), Qt::AlignCenter, m_label);
  paintFocusRing(painter, box, kPillRadius, m_accent);
}

}  // namespace korvane
