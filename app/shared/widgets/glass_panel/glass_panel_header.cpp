/*
 * Builds the whole row once in the constructor, from left to right; afterwards the class only
 * hands out the labels and the home button. The row's own spacing is zero, so each gap in it is an
 * explicit spacer. The text column alone has a stretch factor and so takes the spare width, which
 * pushes the actions and the home button to the right edge.
 */
#include "shared/widgets/glass_panel/glass_panel_header.h"

#include "shared/widgets/fit_label.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_panel/glass_home_button.h"
#include "shared/widgets/icon_badge.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

GlassPanelHeader::GlassPanelHeader(char16_t icon, const QColor& iconColour, const QColor& badgeColour,
                                   const QString& title, const QString& subtitle,
                                   const QList<QWidget*>& actions, bool /*flag*/, qreal homeIconSize,
                                   QWidget* parent)
    : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(new IconBadge(icon, iconColour, badgeColour, 44, this), 0, Qt::AlignVCenter);
  row->addSpacing(14);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(2);
  // The subtitle often carries the player's status text, the title a name from the player.
  // Both scale down rather than cut where the row is narrow.
  m_title = new FitLabel(title, this);
  QFont titleFont = m_title->font();
  titleFont.setPixelSize(theme::kTypePanelTitle);
  titleFont.setBold(true);
  m_title->setFont(titleFont);
  m_title->setStyleSheet(theme::css::label(theme::colour(theme::kWhite)));
  m_subtitle = new FitLabel(subtitle, this);
  QFont subtitleFont = m_subtitle->font();
  subtitleFont.setPixelSize(theme::kTypePanelSubtitle);
  m_subtitle->setFont(subtitleFont);
  m_subtitle->setStyleSheet(theme::css::label(theme::white(150)));
  texts->addWidget(m_title);
  texts->addWidget(m_subtitle);
  row->addLayout(texts, 1);

  // The list must hold no null pointers, and the header becomes parent and owner of its widgets.
  // With two actions the row ends in first, 8, second, 8, home; with none the home button follows
  // the text column without a gap.
  for (int i = 0; i < actions.size(); ++i) {
    if (i > 0) row->addSpacing(kActionSpacing);
    actions[i]->setParent(this);
    row->addWidget(actions[i], 0, Qt::AlignVCenter);
  }
  if (!actions.isEmpty()) row->addSpacing(kActionSpacing);
  m_home = new GlassHomeButton(homeIconSize, this);
  row->addWidget(m_home, 0, Qt::AlignVCenter);
}

}  // namespace korvane
