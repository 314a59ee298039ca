/*
 * Draws a pill-shaped label tinted with an accent colour, with an optional round delete mark at
 * its right. The accent set on the chip is passed on to the mark, and both repaint from it. A
 * click on the mark only emits deleteRequested; the chip doesn't remove itself.
 */
#include "shared/widgets/chip.h"

#include "core/helpers/icons.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace korvane {

namespace {

// The round delete mark of a chip.
class ChipDeleteMark final : public Pressable {
 public:
  explicit ChipDeleteMark(QWidget* parent) : Pressable(parent) { setFixedSize(22, 22); }
  void setColour(const QColor& colour) {
    m_colour = colour;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = m_colour;
    // Pressed is tested before hovered, so a mark that is both gets the stronger 0.45 tint.
    fill.setAlphaF(isDown() ? 0.45 : isHovered() ? 0.3 : 0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The inset leaves an 18 pixel disc inside the 22 pixel widget.
    painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    painter.setFont(icons::font(14));
    painter.setPen(theme::white(220));
    painter.drawText(rect(), Qt::AlignCenter, icons::text(icons::kClose));
    paintFocusRing(painter, rect(), height() / 2.0, m_colour.lighter(130));
  }

 private:
  QColor m_colour;
};

}  // namespace

Chip::Chip(const QString& text, Deletable deletable, const QColor& accent, QWidget* parent)
    : QWidget(parent),
      m_text(text),
      m_accent(accent.isValid() ? accent : theme::accentColour()),
      m_label(plainTextLabel(text, this)) {
  setAccessibleName(text);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  auto* layout = new QHBoxLayout(this);
  // With a mark the right margin shrinks from 12 to 5, so the disc sits close to the rounded end.
  layout->setContentsMargins(12, 4, deletable == Deletable::Yes ? 5 : 12, 4);
  layout->setSpacing(6);
  m_label->setStyleSheet(theme::css::text({theme::white(230), 13, 0, 0, true}));
  layout->addWidget(m_label);
  if (deletable == Deletable::Yes) {
    auto* mark = new ChipDeleteMark(this);
    mark->setColour(m_accent);
    // The mark shows only an icon, so its name carries the chip's text to tell several chips
    // apart.
    mark->setAccessibleName(QStringLiteral("Remove ") + text);
    mark->setToolTip(mark->accessibleName());
    connect(mark, &QAbstractButton::clicked, this, &Chip::deleteRequested);
    layout->addWidget(mark);
    m_delete = mark;
  }
  setMinimumHeight(32);
}

void Chip::setAccent(const QColor& accent) {
  if (accent == m_accent) return;
  m_accent = accent;
  // The cast holds because the constructor stores a ChipDeleteMark here; without a mark the
  // pointer is null.
  if (m_delete) static_cast<ChipDeleteMark*>(m_delete)->setColour(accent);
  update();
}

void Chip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QColor fill = m_accent;
  fill.setAlphaF(0.12);
  QColor rim = m_accent;
  rim.setAlphaF(0.45);
  // Half a pixel inwards keeps the one-pixel rim wholly inside the widget; at height 32 the box is
  // 31 high and its end radius 15.5.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
}

}  // namespace korvane
