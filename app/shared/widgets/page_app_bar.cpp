/*
 * Lays out a back button and a title from values given once, at construction; a new title or
 * accent needs a new bar. A click runs the callback handed in and changes nothing in the bar
 * itself.
 */
#include "shared/widgets/page_app_bar.h"

#include "core/helpers/icons.h"
#include "shared/theme/style_sheets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace korvane {

namespace {
constexpr char16_t kArrowBack = 0xe5c4;
}

PageAppBar::PageAppBar(const QString& title, const QColor& accent, std::function<void()> onBack,
                       QWidget* parent)
    : QWidget(parent), m_back(new QToolButton(this)) {
  setFixedHeight(56);
  auto* bar = new QHBoxLayout(this);
  bar->setContentsMargins(8, 0, 16, 0);
  m_back->setIcon(icons::icon(kArrowBack, accent, 24));
  m_back->setIconSize(QSize(24, 24));
  m_back->setAccessibleName(QStringLiteral("Back"));
  m_back->setToolTip(QStringLiteral("Back"));
  m_back->setFocusPolicy(Qt::StrongFocus);
  m_back->setStyleSheet(
      theme::css::rule(QStringLiteral("QToolButton"),
                       QStringLiteral("background: transparent; border: none; padding: 8px;")) +
      theme::css::focusRim(QStringLiteral("QToolButton"), accent, 20));
  // The callback moves into the connection and lives as long as it does. An empty one is skipped,
  // as calling it would throw.
  connect(m_back, &QToolButton::clicked, this, [onBack = std::move(onBack)] {
    if (onBack) onBack();
  });
  bar->addWidget(m_back);
  auto* label = new QLabel(title, this);
  // Set so that a title with markup in it is shown literally.
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(theme::css::text({accent, 20, 600, 0, true}));
  bar->addWidget(label);
  // Takes up the spare width, keeping the title next to the arrow.
  bar->addStretch(1);
}

}  // namespace korvane
