#include "shared/widgets/menu_icon_row.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/icon_badge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

MenuIconRow::MenuIconRow(char16_t icon, const QString& label, const QColor& colour, QWidget* parent,
                         const MenuRowStatus& status)
    : QWidget(parent) {
  setAccessibleName(label);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 2, 12, 2);  // room for two lines of text in an entry 48 high
  row->setSpacing(12);
  row->addWidget(new IconBadge(icon, colour, theme::tint(colour, 0.16), 34, this));
  // A long label takes a second line when the row has no status line, and ends with an ellipsis when even
  // that is not enough: the menu's width is fixed.
  auto* text = new ElidedLabel(status.text.isEmpty() ? 2 : 1, this);
  QFont font = text->font();
  font.setPixelSize(theme::kTypeBody);
  text->setFont(font);
  text->setStyleSheet(theme::css::label(theme::colour(theme::kWhite)));
  text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  text->setFullText(label);
  if (status.text.isEmpty()) {
    row->addWidget(text, 1);
    return;
  }
  auto* column = new QVBoxLayout;
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(text);
  auto* line = new QLabel(status.text, this);
  QFont small = line->font();
  small.setPixelSize(10);
  small.setBold(true);
  line->setFont(small);
  line->setStyleSheet(theme::css::label(status.colour));
  column->addWidget(line);
  row->addLayout(column, 1);
}

QWidget* buildMenuIconRow(char16_t icon, const QString& label, const QColor& colour, QWidget* parent,
                          const MenuRowStatus& status) {
  return new MenuIconRow(icon, label, colour, parent, status);
}

}  // namespace korvane
