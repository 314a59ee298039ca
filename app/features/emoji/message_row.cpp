/*
 * Builds a pressable row from a wrapping text label and an arrow, and paints the glass behind
 * them. The layout places the two labels, while paintEvent draws only the background and the focus
 * ring.
 */
#include "features/emoji/message_row.h"

#include "core/helpers/icons.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace korvane {

namespace {
constexpr char16_t kArrowForward = 0xe5e1;
}

MessageRow::MessageRow(const QString& text, QWidget* parent)
    : Pressable(parent), m_text(plainTextLabel(breakableAnywhere(text), this)) {
  setCursor(Qt::PointingHandCursor);
  // This keeps the text as it was passed in, and text() reads it back from here, so changing the
  // accessible name also changes what text() returns.
  setAccessibleName(text);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(18, 12, 18, 12);
  row->setSpacing(12);
  m_text->setWordWrap(true);
  m_text->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,225); background: transparent; font-size: 15px;"));
  // Presses on the label must fall through to the row, which handles them; the arrow needs the
  // same.
  m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* arrow = plainTextLabel(icons::text(kArrowForward), this);
  arrow->setFont(icons::font(16));
  arrow->setStyleSheet(QStringLiteral("color: rgba(255,255,255,120); background: transparent;"));
  arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(m_text, 1);
  row->addWidget(arrow);
}

QString MessageRow::text() const { return accessibleName(); }  // the label may hold break marks

// The vertical policy is Fixed, so layouts take this height as it is: 52 at least, more when the
// layout asks for it.
QSize MessageRow::sizeHint() const { return {300, std::max(52, layout()->sizeHint().height())}; }

void MessageRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
  painter.setBrush(QColor(255, 255, 255, isDown() ? 36 : isHovered() ? 24 : 14));
  painter.drawRoundedRect(box, 14, 14);
  paintFocusRing(painter, box, 14, QColor(255, 255, 255));
}

}  // namespace korvane
