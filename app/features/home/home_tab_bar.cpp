#include "features/home/home_tab_bar.h"

#include "core/helpers/icons.h"
#include "shared/theme/theme.h"
#include "shared/widgets/backdrop_blur.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace korvane {

namespace {
constexpr char16_t kLibraryMusic = 0xe030;
constexpr char16_t kSensors = 0xe51e;
constexpr char16_t kStyle = 0xe41d;  // stacked cards
constexpr qreal kBarRadius = 24;
constexpr int kUnderline = 4;
}  // namespace

HomeTabButton::HomeTabButton(char16_t icon, const QString& label, QWidget* parent)
    : Pressable(parent), m_icon(icon), m_label(label) {
  setObjectName("homeTab");
  setAccessibleName(label);
  setCheckable(false);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HomeTabButton::setChosen(bool chosen) {
  if (chosen == m_chosen) return;
  m_chosen = chosen;
  setAccessibleDescription(chosen ? QStringLiteral("selected tab") : QString());
  update();
}

void HomeTabButton::setAccent(const QColor& accent) {
  if (accent == m_accent) return;
  m_accent = accent;
  update();
}

void HomeTabButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QColor ink = m_chosen ? m_accent : theme::whiteF(isHovered() ? 0.65 : 0.4);
  QFont label = font();
  label.setPixelSize(11);
  label.setBold(true);
  label.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
  const QFontMetrics metrics(label);
  const int iconSize = 22;
  const int block = iconSize + 3 + metrics.height();
  const int top = (height() - block - kUnderline - 2) / 2;
  painter.setFont(icons::font(iconSize));
  painter.setPen(ink);
  painter.drawText(QRect(0, top, width(), iconSize), Qt::AlignCenter, icons::text(m_icon));
  painter.setFont(label);
  painter.drawText(QRect(0, top + iconSize + 3, width(), metrics.height()), Qt::AlignCenter, m_label);
  if (m_chosen) {
    const qreal lineWidth = 28;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_accent);
    painter.drawRoundedRect(
        QRectF((width() - lineWidth) / 2, height() - kUnderline - 2, lineWidth, kUnderline), 2, 2);
  }
  paintFocusRing(painter, QRectF(rect()).adjusted(4, 2, -4, -2), 12, m_accent);
}

HomeTabBar::HomeTabBar(const QColor& accent, QWidget* parent)
    : QWidget(parent), m_blur(new BackdropBlur(this, theme::kBarBlurSigma)) {
  setObjectName("homeTabBar");
  setAccessibleName(QStringLiteral("Home sections"));
  setFixedHeight(kHeight);
  setAttribute(Qt::WA_TranslucentBackground);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(28, 8, 28, 8);
  row->setSpacing(0);
  const QList<std::pair<char16_t, QString>> tabs = {{kLibraryMusic, QStringLiteral("LIBRARY")},
                                                    {kSensors, QStringLiteral("SOURCE")},
                                                    {kStyle, QStringLiteral("TOOLS")}};
  for (int i = 0; i < tabs.size(); ++i) {
    auto* tab = new HomeTabButton(tabs[i].first, tabs[i].second, this);
    tab->setAccent(accent);
    connect(tab, &QAbstractButton::clicked, this, [this, i] {
      setCurrentIndex(i);
      emit tabPicked(i);
    });
    row->addWidget(tab);
    if (!m_tabs.isEmpty()) QWidget::setTabOrder(m_tabs.last(), tab);
    m_tabs << tab;
  }
  m_tabs.first()->setChosen(true);
}

void HomeTabBar::setCurrentIndex(int index) {
  if (index < 0 || index >= m_tabs.size()) return;
  m_current = index;
  for (int i = 0; i < m_tabs.size(); ++i) m_tabs[i]->setChosen(i == index);
}

void HomeTabBar::setAccent(const QColor& accent) {
  for (HomeTabButton* tab : m_tabs) tab->setAccent(accent);
}

QRect HomeTabBar::barRect() const { return rect().adjusted(16, 4, -16, -6); }

void HomeTabBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect bar = barRect();
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(bar), kBarRadius, kBarRadius);
  painter.save();
  painter.setClipPath(rounded);
  m_blur->paint(painter, bar);
  painter.restore();
  QLinearGradient tint(bar.topLeft(), bar.bottomLeft());
  tint.setColorAt(0, theme::alpha(theme::colour(theme::kBarTintTop), 150));
  tint.setColorAt(1, theme::alpha(theme::colour(theme::kBarTintBottom), 170));
  painter.setPen(QPen(theme::colour(theme::kBarRim), 1));
  painter.setBrush(tint);
  painter.drawPath(rounded);
}

}  // namespace korvane
