#include "features/admin/panel_tile.h"

#include "shared/widgets/fit_label.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace korvane {

namespace {

QColor blend(const QColor& from, const QColor& to, qreal t) {
  return QColor::fromRgbF(
      from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
      from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

class RadioMark final : public QWidget {
 public:
  RadioMark(bool on, const QColor& colour) : m_on(on), m_colour(colour) { setFixedSize(24, 24); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_on ? m_colour : theme::white(70), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    if (m_on) {
      p.setPen(Qt::NoPen);
      p.setBrush(m_colour);
      p.drawEllipse(QRectF(8, 8, 8, 8));
    }
  }

 private:
  bool m_on;
  QColor m_colour;
};

}  // namespace

QWidget* radioMark(bool on, const QColor& colour) { return new RadioMark(on, colour); }

PanelTile::PanelTile(const QString& title, QWidget* parent)
    : Pressable(parent),
      m_fullTitle(title),
      m_badge(new QLabel(this)),
      m_title(new FitLabel(title, this)),
      m_status(new FitLabel(this)),
      m_row(new QHBoxLayout(this)) {
  m_row->setContentsMargins(14, 8, 14, 8);
  m_row->setSpacing(14);
  m_badge->setFixedSize(44, 44);
  m_badge->setAlignment(Qt::AlignCenter);
  m_badge->setFont(icons::font(24));
  m_row->addWidget(m_badge);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  m_title->setStyleSheet(QStringLiteral("color: white; font-size: 15px; background: transparent;"));
  m_title->setMinimumWidth(10);
  m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  texts->addWidget(m_title);
  texts->addWidget(m_status);
  m_row->addLayout(texts, 1);
  setTitleBold(false);
  updateName();
}

void PanelTile::setIcon(char16_t glyph, const QColor& colour) {
  m_badge->setText(icons::text(glyph));
  QColor badge = colour;
  badge.setAlpha(30);
  m_badge->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 22px;")
                             .arg(colour.name(QColor::HexArgb), badge.name(QColor::HexArgb)));
}

void PanelTile::setStatus(const QString& text, const QColor& colour) {
  m_status->setText(text);
  m_status->setStyleSheet(QStringLiteral("color: %1; font-size: 12px; background: transparent;")
                              .arg(colour.name(QColor::HexArgb)));
  updateName();
}

void PanelTile::setTitleBold(bool bold) {
  QFont f = m_title->font();
  f.setPixelSize(15);
  f.setBold(bold);
  m_title->setFont(f);
  elide();
}

void PanelTile::setTrailing(QWidget* mark) {
  delete m_trailing;
  m_trailing = mark;
  if (mark) m_row->addWidget(mark, 0, Qt::AlignVCenter);
}

void PanelTile::setLook(const QColor& fill, const QColor& border, qreal borderWidth) {
  if (fill == m_fill && border == m_border && borderWidth == m_borderWidth) return;
  const bool animate = isVisible() && m_fill.isValid();
  m_fromFill = blend(m_fromFill.isValid() ? m_fromFill : m_fill, m_fill, m_blend);
  m_fromBorder = blend(m_fromBorder.isValid() ? m_fromBorder : m_border, m_border, m_blend);
  m_fromWidth = m_fromWidth + (m_borderWidth - m_fromWidth) * m_blend;
  m_fill = fill;
  m_border = border;
  m_borderWidth = borderWidth;
  m_blend = 1;
  if (animate) {
    if (!m_change) {
      m_change = new QVariantAnimation(this);
      m_change->setStartValue(0.0);
      m_change->setEndValue(1.0);
      m_change->setDuration(kLookMs);
      connect(m_change, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_blend = v.toReal();
        update();
      });
    }
    m_blend = 0;
    m_change->stop();
    m_change->start();
  }
  update();
}

QString PanelTile::title() const { return m_fullTitle; }
QString PanelTile::status() const { return m_status->text(); }

void PanelTile::updateName() {
  setAccessibleName(m_fullTitle);
  setAccessibleDescription(m_status->text());
}

void PanelTile::elide() {
  const int room = std::max(10, m_title->width());
  m_title->setText(m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, room));
}

void PanelTile::resizeEvent(QResizeEvent* event) {
  Pressable::resizeEvent(event);
  elide();
}

void PanelTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal width = m_blend < 1 ? m_fromWidth + (m_borderWidth - m_fromWidth) * m_blend : m_borderWidth;
  const qreal inset = width / 2;
  const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  QColor fill = m_blend < 1 ? blend(m_fromFill, m_fill, m_blend) : m_fill;
  if (isHovered() || isDown()) fill = fill.lighter(130);
  p.setPen(QPen(m_blend < 1 ? blend(m_fromBorder, m_border, m_blend) : m_border, width));
  p.setBrush(fill);
  p.drawRoundedRect(box, 16, 16);
  paintFocusRing(p, box, 16, theme::colour(theme::kWhite));
}

}  // namespace korvane
