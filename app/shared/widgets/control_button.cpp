#include "shared/widgets/control_button.h"

#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

constexpr int kPad = 8;
constexpr int kGap = 4;

QColor blend(const QColor& a, const QColor& b, qreal t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  return theme::mix(a, b, t);
}

}  // namespace

ControlButton::ControlButton(char16_t glyph, const QString& text, Look look, std::function<void()> onPressed,
                             QWidget* parent)
    : Pressable(parent), m_glyph(glyph), m_look(std::move(look)), m_onPressed(std::move(onPressed)) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setLabel(text);
  // An inactive button is not disabled in the Qt sense and still emits clicked, so this check is
  // what keeps the action from running. An empty callback is skipped too.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (!m_inactive && m_onPressed) m_onPressed();
  });
}

void ControlButton::setGlyph(char16_t glyph) {
  if (glyph == m_glyph) return;
  m_glyph = glyph;
  update();
}

void ControlButton::setPicture(const QImage& picture, bool tinted) {
  m_picture = picture;
  m_pictureTinted = tinted;
  update();
}

void ControlButton::paintIcon(QPainter& painter, const QRectF& area, const QColor& colour, qreal size) const {
  if (m_picture.isNull()) {
    IconGlyph::paintGlyph(painter, area, m_glyph, colour, size);
    return;
  }
  const QSizeF fitted = QSizeF(m_picture.size()).scaled(QSizeF(size, size), Qt::KeepAspectRatio);
  const QRectF target(area.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
  if (!m_pictureTinted) {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
    painter.restore();
    return;
  }
  // The picture's shape in the icon colour, scaled once per size and colour.
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QSize pixels = (fitted * dpr).toSize().expandedTo({1, 1});
  if (m_tintCache.size() != pixels || m_tintColour != colour) {
    QImage tinted = m_picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&tinted);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(tinted.rect(), colour);
    tint.end();
    m_tintCache = tinted;
    m_tintColour = colour;
  }
  painter.drawImage(target, m_tintCache);
}

void ControlButton::setLabel(const QString& text) {
  if (text == QAbstractButton::text() && !text.isEmpty()) return;
  setText(text);
  if (!m_spokenNameGiven) setAccessibleName(text);
  updateGeometry();
  update();
}

// From here on setLabel leaves the accessible name alone, so a later label change cannot overwrite
// the spoken one.
void ControlButton::setSpokenName(const QString& name) {
  m_spokenNameGiven = true;
  setAccessibleName(name);
  setToolTip(name);
}

void ControlButton::setLook(const Look& look) {
  m_look = look;
  updateGeometry();
  update();
}

void ControlButton::setInactive(bool inactive) {
  if (inactive == m_inactive) return;
  m_inactive = inactive;
  setCursor(inactive ? Qt::ArrowCursor : Qt::PointingHandCursor);
  update();
}

void ControlButton::setLit(bool lit) {
  if (lit == m_lit) return;
  m_lit = lit;
  const qreal target = lit ? 1.0 : 0.0;
  // A running fade has to be stopped before the jump, or its next step would overwrite the level
  // set here.
  if (m_look.litFadeMs <= 0 || !isVisible()) {
    if (m_fade) m_fade->stop();
    m_litLevel = target;
    update();
    return;
  }
  if (!m_fade) {
    m_fade = new QVariantAnimation(this);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      m_litLevel = v.toReal();
      update();
    });
  }
  m_fade->stop();
  m_fade->setDuration(m_look.litFadeMs);
  // Starting from the present level keeps a reversal smooth: a button switched off at 0.3 fades
  // from 0.3 to 0, again over the full litFadeMs.
  m_fade->setStartValue(m_litLevel);
  m_fade->setEndValue(target);
  m_fade->start();
}

QFont ControlButton::labelFont() const {
  QFont f = font();
  f.setPixelSize(m_look.fontPx);
  f.setBold(m_look.bold);
  f.setLetterSpacing(QFont::AbsoluteSpacing, m_look.letterSpacing);
  return f;
}

QColor ControlButton::mixed(const QColor& plain, const QColor& lit) const {
  if (!lit.isValid()) return plain;
  return blend(plain, lit, m_litLevel);
}

// The minimum width applies only to a size taken from the content; a non-empty size in the look is
// returned as it is.
QSize ControlButton::sizeHint() const {
  if (!m_look.size.isEmpty()) return m_look.size;
  QSize s = contentSize();
  s.setWidth(std::max(s.width(), m_look.minWidth));
  return s;
}

// With a 22 pixel icon and a text 40 wide, the icon-beside-text form is 22 + 4 + 2 + 40 + 24 = 92
// wide, and the icon-only form is 38 square.
QSize ControlButton::contentSize() const {
  const QFontMetrics fm(labelFont());
  const int icon = int(std::ceil(m_look.iconSize));
  const int textW = text().isEmpty() ? 0 : fm.horizontalAdvance(text());
  switch (m_look.arrangement) {
    case Arrangement::IconOnly:
      return {icon + 2 * kPad, icon + 2 * kPad};
    case Arrangement::TextOnly:
      return {textW + 4 * kPad, fm.height() + 2 * kPad};
    case Arrangement::IconBesideText:
      return {icon + kGap + 2 + textW + 3 * kPad, std::max(icon, fm.height()) + 2 * kPad};
    case Arrangement::IconAboveText:
      break;
  }
  return {std::max(icon, textW) + 2 * kPad, icon + kGap + fm.height() + 2 * kPad};
}

void ControlButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (m_inactive || !isEnabled()) painter.setOpacity(0.4);

  const qreal bw = m_look.borderWidth;
  QRectF face = QRectF(rect()).adjusted(bw / 2 + 0.5, bw / 2 + 0.5, -bw / 2 - 0.5, -bw / 2 - 0.5);
  qreal radius = m_look.radius;
  if (m_look.shape == Shape::Circle) {
    const qreal d = std::min(face.width(), face.height());
    face = QRectF(face.center().x() - d / 2, face.center().y() - d / 2, d, d);
    radius = d / 2;
  }
  QColor fill = mixed(m_look.fill, m_look.litFill);
  const bool live = !m_inactive && isEnabled();
  if (live && isDown()) {
    fill = blend(fill, theme::white(std::min(255, fill.alpha() + 40)), 0.6);
  } else if (live && isHovered()) {
    fill = blend(fill, theme::white(std::min(255, fill.alpha() + 20)), 0.35);
  }
  const QColor border = mixed(m_look.border, m_look.litBorder);
  painter.setPen(bw > 0 && border.alpha() > 0 ? QPen(border, bw) : Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(face, radius, radius);

  const QColor iconColour = mixed(m_look.iconColour, m_look.litIconColour);
  const QColor plainText = m_look.textColour.isValid() ? m_look.textColour : m_look.iconColour;
  const QColor textColour = mixed(plainText, m_look.litTextColour);
  const QFont f = labelFont();
  const QFontMetrics fm(f);
  const qreal icon = m_look.iconSize;
  const QRectF area = QRectF(rect());
  auto drawText = [&](const QRectF& r, int align) {
    painter.setFont(f);
    painter.setPen(textColour);
    painter.drawText(r, align, fm.elidedText(text(), Qt::ElideRight, int(r.width())));
  };
  switch (m_look.arrangement) {
    case Arrangement::IconOnly:
      paintIcon(painter, area, iconColour, icon);
      break;
    case Arrangement::TextOnly:
      drawText(area, Qt::AlignCenter);
      break;
    case Arrangement::IconBesideText: {
      const qreal w = icon + kGap + fm.horizontalAdvance(text());
      const qreal x = area.center().x() - w / 2;
      paintIcon(painter, QRectF(x, area.top(), icon, area.height()), iconColour, icon);
      drawText(QRectF(x + icon + kGap, area.top(), area.right() - x - icon - kGap, area.height()),
               Qt::AlignLeft | Qt::AlignVCenter);
      break;
    }
    case Arrangement::IconAboveText: {
      const qreal h = icon + kGap + fm.height();
      const qreal y = area.center().y() - h / 2;
      paintIcon(painter, QRectF(area.left(), y, area.width(), icon), iconColour, icon);
      drawText(QRectF(area.left() + 2, y + icon + kGap, area.width() - 4, fm.height()), Qt::AlignCenter);
      break;
    }
  }
  painter.setOpacity(1.0);
  paintFocusRing(painter, face.adjusted(-1, -1, 1, 1), radius + 1, theme::colour(theme::kText));
}

}  // namespace korvane
