#include "features/login/player_editor_page.h"

#include "features/login/filled_button.h"
#include "features/login/login_glyphs.h"
#include "features/login/player_form_field.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane {

PlayerEditorPage::PlayerEditorPage(const QString& title, const QList<PlayerFormField*>& fields,
                                   char16_t buttonGlyph, const QString& buttonLabel, const QColor& accent,
                                   std::function<void()> onSave, std::function<void()> onBack,
                                   QWidget* parent)
    : QWidget(parent) {
  auto* back =
      new GlassIconButton(login_glyphs::kArrowBack, accent, std::move(onBack), QStringLiteral("Back"), this);
  back->setObjectName("back_button");
  auto* heading = new QLabel(title, this);
  heading->setStyleSheet(theme::css::text({theme::colour(theme::kText), 21, 700}));
  auto* bar = new QHBoxLayout;
  bar->setSpacing(14);
  bar->addWidget(back);
  bar->addWidget(heading, 1);

  auto* form = new QWidget;
  auto* formLayout = new QVBoxLayout(form);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->setSpacing(20);
  for (PlayerFormField* field : fields) formLayout->addWidget(field);
  auto* card = GlassCard::editor(form, this);

  m_save = new FilledButton(buttonGlyph, buttonLabel, accent, std::move(onSave), this);
  m_save->setObjectName("save_button");
  m_save->setFixedHeight(58);

  auto* column = new QVBoxLayout;
  column->setSpacing(24);
  column->addWidget(card);
  column->addWidget(m_save);
  column->addStretch(1);
  auto* centre = new QHBoxLayout;
  centre->addStretch(1);
  centre->addLayout(column, 6);
  centre->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 20);
  layout->setSpacing(22);
  layout->addLayout(bar);
  layout->addLayout(centre, 1);

  QWidget* previous = back;
  for (PlayerFormField* field : fields) {
    setTabOrder(previous, field->lineEdit());
    previous = field->lineEdit();
  }
  setTabOrder(previous, m_save);
}

void PlayerEditorPage::mousePressEvent(QMouseEvent* event) {
  // Presses that a child widget accepts, such as those in a line edit, do not arrive here, so
  // clicking into a field keeps its focus.
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();
  QWidget::mousePressEvent(event);
}

}  // namespace korvane
