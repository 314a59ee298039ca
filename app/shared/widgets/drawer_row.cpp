#include "shared/widgets/drawer_row.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"
#include "shared/widgets/asset_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace korvane {

namespace {
constexpr int kRowHeight = 46;
constexpr int kRailSize = 50;
constexpr qreal kRadius = theme::kRadiusControl;
}  // namespace

DrawerRow::DrawerRow(const DrawerMenuEntry& entry, Form form, const QColor& theme, QWidget* parent)
    : Pressable(parent),
      m_entry(entry),
      m_form(form),
      m_theme(theme),
      m_litAnim(new QVariantAnimation(this)),
      m_labelAnim(new QVariantAnimation(this)) {
  setObjectName(form == Form::Row ? "drawerRow" : "railButton");
  setAccessibleName(entry.label);
  if (form == Form::Rail) setToolTip(entry.label);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(form == Form::Row ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_litAnim->setDuration(kHighlightMs);
  m_litAnim->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_litAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_litLevel = v.toReal();
    update();
  });
  m_labelAnim->setDuration(kLabelFadeMs);
  connect(m_labelAnim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_labelOpacity = v.toReal();
    update();
  });
}

void DrawerRow::setLit(bool lit, bool animate) {
  // Only an animated call is skipped when the state is unchanged. A call without animation goes
  // on, so it also cuts short a fade that is still running.
  if (lit == m_lit && animate) return;
  m_lit = lit;
  m_litAnim->stop();
  if (!animate) {
    m_litLevel = lit ? 1 : 0;
    update();
    return;
  }
  m_litAnim->setStartValue(m_litLevel);
  m_litAnim->setEndValue(lit ? 1.0 : 0.0);
  m_litAnim->start();
}

void DrawerRow::setLabelShown(bool shown, bool animate) {
  m_labelAnim->stop();
  if (!animate) {
    m_labelOpacity = shown ? 1 : 0;
    update();
    return;
  }
  m_labelAnim->setStartValue(m_labelOpacity);
  m_labelAnim->setEndValue(shown ? 1.0 : 0.0);
  m_labelAnim->start();
}

void DrawerRow::setTheme(const QColor& theme) {
  m_theme = theme;
  update();
}

QSize DrawerRow::sizeHint() const {
  return m_form == Form::Row ? QSize(240, kRowHeight) : QSize(kRailSize, kRailSize);
}

void DrawerRow::paintEvent(QPaintEvent* event) {
  const QByteArray key =
      PaintCopy::keyOf(quint16(m_entry.glyph), m_entry.colour, m_entry.label, m_theme.rgba(), m_litLevel,
                       m_labelOpacity, isHovered(), isDown(), hasFocus(), font().key(), int(m_form));
  m_copy.paint(this, event->region(), key, [this](QPainter& p) { drawRow(p); });
}

void DrawerRow::drawRow(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
  const qreal lit = m_litLevel;
  const qreal hover = isHovered() || isDown() ? 1 : 0;

  // Soft glow under a lit entry.
  if (lit > 0) {
    for (int i = 3; i >= 1; --i) {
      QColor glow = m_theme;
      glow.setAlphaF(0.05 * lit);
      p.setPen(Qt::NoPen);
      p.setBrush(glow);
      p.drawRoundedRect(box.adjusted(-i, -i, i, i), kRadius + i, kRadius + i);
    }
  }
  const QColor fill = theme::whiteF(0.03 + 0.04 * hover);
  const QColor tint = theme::tint(m_theme, 0.20);
  using theme::mix;
  QColor border = m_theme;
  border.setAlphaF(0.55 * lit);
  p.setBrush(mix(fill, tint, lit));
  p.setPen(lit > 0 ? QPen(border, 1) : Qt::NoPen);
  p.drawRoundedRect(box, kRadius, kRadius);

  // Selection bar at the left edge.
  if (lit > 0) {
    QColor bar = m_theme;
    bar.setAlphaF(lit);
    const qreal h = box.height() * 0.45;
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(box.left() + 1, box.center().y() - h / 2, 3, h), 1.5, 1.5);
  }

  // Icon: its own colour when it has one, else dim white, the theme colour when lit.
  const QColor iconColour =
      m_entry.colour.isValid() ? m_entry.colour : mix(theme::whiteF(0.65), m_theme, lit);
  const int iconPx = m_form == Form::Row ? 22 : 24;
  QRectF iconRect = m_form == Form::Row ? QRectF(box.left() + 14, box.top(), iconPx + 4, box.height()) : box;
  const QImage& picture = m_entry.picture.isEmpty() ? QImage() : assetPicture(m_entry.picture);
  if (!picture.isNull()) {
    // A picture is drawn as it is, whatever the light.
    const QSizeF size = QSizeF(picture.size()).scaled(QSizeF(iconPx + 2, iconPx + 2), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(iconRect.center() - QPointF(size.width() / 2, size.height() / 2), size), picture);
  } else {
    p.setFont(icons::font(iconPx));
    p.setPen(iconColour);
    p.drawText(iconRect, Qt::AlignCenter, icons::text(m_entry.glyph));
  }

  if (m_form == Form::Row && m_labelOpacity > 0) {
    p.setOpacity(m_labelOpacity);
    QFont f = font();
    f.setPixelSize(theme::kTypeBody);
    f.setWeight(lit > 0.5 ? QFont::DemiBold : QFont::Normal);
    p.setFont(f);
    p.setPen(mix(theme::whiteF(0.70), theme::whiteF(1.0), std::max(lit, hover * 0.5)));
    const QRectF textRect(iconRect.right() + 14, box.top(), box.right() - iconRect.right() - 40,
                          box.height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(m_entry.label, Qt::ElideRight, int(textRect.width())));
    if (lit > 0) {
      QColor dot = m_theme;
      dot.setAlphaF(lit);
      p.setPen(Qt::NoPen);
      p.setBrush(dot);
      p.drawEllipse(QPointF(box.right() - 16, box.center().y()), 3, 3);
    }
    p.setOpacity(1);
  }
  paintFocusRing(p, box, kRadius, m_theme);
}

}  // namespace korvane
