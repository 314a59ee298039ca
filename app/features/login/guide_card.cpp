#include "features/login/guide_card.h"

#include "features/login/login_glyphs.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace korvane {

GuideCard::GuideCard(char16_t glyph, const QString& label, const QColor& accent,
                     std::function<void()> onPressed, QWidget* parent)
    : Pressable(parent), m_glyph(glyph), m_accent(accent) {
  setText(label);
  setAccessibleName(label);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::clicked, this, [onPressed = std::move(onPressed)] {
    if (onPressed) onPressed();
  });
}

void GuideCard::setAccent(const QColor& accent) {
  m_accent = accent;
  update();
}

void GuideCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  p.setPen(QPen(theme::white(isHovered() ? 60 : 30), 1.5));
  p.setBrush(theme::white(isDown() ? 30 : isHovered() ? 22 : 13));
  p.drawRoundedRect(box, 18, 18);
  const QRectF badge(16, (height() - 44) / 2.0, 44, 44);
  QColor tint = m_accent;
  tint.setAlpha(40);
  p.setPen(Qt::NoPen);
  p.setBrush(tint);
  p.drawEllipse(badge);
  IconGlyph::paintGlyph(p, badge, m_glyph, m_accent, 24);
  QFont f = font();
  f.setPixelSize(16);
  f.setWeight(QFont::DemiBold);
  p.setFont(f);
  p.setPen(theme::colour(theme::kText));
  const int room = std::max(0, width() - 120);
  p.drawText(QRectF(76, 0, room, height()), Qt::AlignVCenter | Qt::AlignLeft,
             QFontMetrics(f).elidedText(text(), Qt::ElideRight, room));
  IconGlyph::paintGlyph(p, QRectF(width() - 40, (height() - 20) / 2.0, 20, 20), login_glyphs::kArrowForward,
                        theme::white(150), 18);
  paintFocusRing(p, rect(), 18, theme::colour(theme::kWhite));
}

}  // namespace korvane
