#include "features/admin/custom_time_sheet.h"

#include "core/helpers/overlay.h"
#include "features/admin/admin_views.h"
#include "shared/theme/theme.h"
#include "shared/widgets/wheel_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace korvane {

namespace {

QStringList twoDigitEntries() {
  QStringList entries;
  for (int i = 0; i < 60; ++i) entries << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  return entries;
}

}  // namespace

CustomTimeSheet::CustomTimeSheet(bool extend, const QColor& accent, Apply apply, QWidget* parent)
    : QWidget(parent), m_accent(accent), m_apply(std::move(apply)) {
  setObjectName(QStringLiteral("CustomTimeSheet"));
  setAttribute(Qt::WA_StyledBackground);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 24);
  column->setSpacing(16);
  auto* title = new QLabel(QStringLiteral("CUSTOM ") + (extend ? "EXTENSION" : "DURATION"), this);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet(QStringLiteral("color: %1; font-size: 18px; font-weight: 800; letter-spacing: 2px;")
                           .arg(accent.name()));
  column->addWidget(title);
  auto* wheels = new QHBoxLayout;
  wheels->setSpacing(40);
  wheels->addStretch(1);
  wheels->addWidget(_timeAdjuster(QStringLiteral("HOURS"), &m_hours));
  wheels->addWidget(_timeAdjuster(QStringLiteral("MINS"), &m_minutes));
  wheels->addStretch(1);
  column->addLayout(wheels);
  m_confirm = new admin::ActionButton(
      QStringLiteral("CONFIRM & APPLY"), admin::glyph::kCheck, accent, [this] { confirm(); }, this);
  m_confirm->setFilled(true);
  column->addWidget(m_confirm);
  setTabOrder(m_hours, m_minutes);
  setTabOrder(m_minutes, m_confirm);
}

QWidget* CustomTimeSheet::_timeAdjuster(const QString& label, WheelPicker** wheel) {
  auto* box = new QWidget(this);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  auto* caption = new QLabel(label, box);
  caption->setAlignment(Qt::AlignCenter);
  caption->setStyleSheet(QStringLiteral("color: rgba(255,255,255,150); font-size: 12px; font-weight: 700;"));
  column->addWidget(caption);
  *wheel = new WheelPicker(twoDigitEntries(), m_accent, box);
  (*wheel)->setAccessibleName(label);
  column->addWidget(*wheel, 0, Qt::AlignHCenter);
  return box;
}

void CustomTimeSheet::confirm() {
  const int hours = m_hours->currentIndex();
  const int minutes = m_minutes->currentIndex();
  if (hours == 0 && minutes == 0) {
    QColor orange = admin::kOrange;
    orange.setAlpha(204);
    Overlay::instance().showSnackBar(QStringLiteral("Notice"), QStringLiteral("Please select duration first"),
                                     NoticeStyle::Warning, 3000, SnackBarLook::tinted(orange));
    return;
  }
  const Apply apply = m_apply;
  Overlay::instance().closeBottomSheet();
  if (apply) apply(hours, minutes);
}

void CustomTimeSheet::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(theme::white(26), 1));
  p.setBrush(theme::colour(theme::kDialogFill));
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, 24);
  p.drawRoundedRect(box, 24, 24);
  p.setPen(Qt::NoPen);
  p.setBrush(theme::white(60));
  p.drawRoundedRect(QRectF(width() / 2.0 - 20, 8, 40, 4), 2, 2);
}

}  // namespace korvane
