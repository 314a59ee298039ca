#include "shared/widgets/menu_icon_row.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_badge.h"

#include <QHBoxLayout>
#include <QLabel>

namespace korvane {

MenuIconRow::MenuIconRow(char16_t icon, const QString& label, const QColor& colour, QWidget* parent)
    : QWidget(parent) {
  setAccessibleName(label);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 4, 12, 4);
  row->setSpacing(12);
  row->addWidget(new IconBadge(icon, colour, theme::tint(colour, 0.16), 34, this));
  auto* text = new QLabel(label, this);
  QFont font = text->font();
  font.setPixelSize(theme::kTypeBody);
  text->setFont(font);
  text->setStyleSheet(theme::css::label(theme::colour(theme::kWhite)));
  row->addWidget(text, 1);
}

QWidget* buildMenuIconRow(char16_t icon, const QString& label, const QColor& colour, QWidget* parent) {
  return new MenuIconRow(icon, label, colour, parent);
}

}  // namespace korvane
