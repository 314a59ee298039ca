#include "shared/widgets/glass_panel/glass_icon_button.h"

#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"

#include <QPainter>

namespace korvane {

GlassIconButton::GlassIconButton(QWidget* iconView, std::function<void()> onPressed, const QString& label,
                                 QWidget* parent)
    : Pressable(parent) {
  setAccessibleName(label);
  setToolTip(label);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The callback is read at click time, so setOnPressed can replace it without reconnecting.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (m_onPressed) m_onPressed();
  });
  setIconView(iconView);
  setOnPressed(std::move(onPressed));
}

GlassIconButton::GlassIconButton(char16_t glyph, const QColor& colour, std::function<void()> onPressed,
                                 const QString& label, QWidget* parent)
    : GlassIconButton(new IconGlyph(glyph, colour, 20), std::move(onPressed), label, parent) {}

void GlassIconButton::setIconView(QWidget* iconView) {
  // Passing the current view again must stop here, or it would be deleted and then adopted.
  if (iconView == m_iconView) return;
  delete m_iconView;
  m_iconView = iconView;
  if (m_iconView) {
    m_iconView->setParent(this);
    // The whole button takes the press, whatever the icon view is.
    m_iconView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_iconView->show();
  }
  updateGeometry();
  placeIcon();
}

void GlassIconButton::setOnPressed(std::function<void()> onPressed) {
  m_onPressed = std::move(onPressed);
  setEnabled(bool(m_onPressed));
}

QSize GlassIconButton::sizeHint() const {
  // A view without a size hint reports -1 by -1; raising it to 1 by 1 gives a button of 17 by 17
  // instead of one smaller than its padding.
  const QSize icon = m_iconView ? m_iconView->sizeHint().expandedTo(QSize(1, 1)) : QSize(20, 20);
  return icon + QSize(2 * kPadding, 2 * kPadding);
}

void GlassIconButton::resizeEvent(QResizeEvent* event) {
  Pressable::resizeEvent(event);
  placeIcon();
}

void GlassIconButton::placeIcon() {
  if (!m_iconView) return;
  const QSize icon = m_iconView->sizeHint();
  m_iconView->setGeometry(QRect(QPoint((width() - icon.width()) / 2, (height() - icon.height()) / 2), icon));
}

void GlassIconButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min(box.width(), box.height()) * 0.32;
  qreal fill = 0.05;
  if (isDown()) {
    fill = 0.16;
  } else if (isHovered()) {
    fill = 0.10;
  }
  painter.setPen(QPen(theme::whiteF(isEnabled() ? 0.10 : 0.06), 1));
  painter.setBrush(theme::whiteF(fill));
  painter.drawRoundedRect(box, radius, radius);
  paintFocusRing(painter, rect(), radius + 1, theme::accentColour().lighter(130));
}

}  // namespace korvane
