#include "features/login/player_form_field.h"

#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace korvane {

QString PlayerFormField::addressCharacters(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    if ((c >= u'0' && c <= u'9') || c == u'.') kept.append(c);
  }
  return kept;
}

void PlayerFormField::push(const QString& text) {
  const QScopedValueRollback<bool> pushing(m_pushing, true);
  m_edit->setText(text);
}

PlayerFormField::PlayerFormField(char16_t glyph, const QString& label, const QString& hint, TextValue& value,
                                 Kind kind, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)) {
  auto* icon = new IconGlyph(glyph, theme::white(170), 16, this);
  auto* text = new QLabel(label, this);
  text->setStyleSheet(theme::css::text({theme::dimText(200), 13, 600}));
  text->setBuddy(m_edit);
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  row->addWidget(icon);
  row->addWidget(text, 1);

  m_edit->setPlaceholderText(hint);
  m_edit->setAccessibleName(label);
  m_edit->setMinimumHeight(48);
  using theme::css::colour;
  m_edit->setStyleSheet(
      theme::css::rule(QStringLiteral("QLineEdit"), theme::css::box(theme::white(12), theme::white(36), 14) +
                                                        QStringLiteral(" ") +
                                                        theme::css::text({theme::colour(theme::kText), 15}) +
                                                        QStringLiteral(" padding: 0 16px;")) +
      theme::css::rule(QStringLiteral("QLineEdit:focus"),
                       QStringLiteral("border: 1px solid %1; background: %2;")
                           .arg(colour(theme::white(130)), colour(theme::white(18)))));
  if (kind == Kind::Port) m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
  if (kind == Kind::Address) m_edit->setInputMethodHints(Qt::ImhPreferNumbers);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addLayout(row);
  layout->addWidget(m_edit);

  // Bound through textChanged, not textEdited: text set by a screen reader, voice control or an input
  // method's commit arrives as a plain set and must reach the model too. Pushing the model's value into
  // the field is marked, so it does not come back as an edit.
  TextValue* model = &value;
  connect(m_edit, &QLineEdit::textChanged, this, [this, model, kind](const QString& text) {
    if (m_pushing) return;
    QString accepted = text;
    if (kind == Kind::Address) {
      accepted = addressCharacters(text);
      if (accepted != text) {
        // Dropped characters: the cursor stays after the last kept one it stood behind.
        const int cursor = int(addressCharacters(text.left(m_edit->cursorPosition())).size());
        push(accepted);
        m_edit->setCursorPosition(cursor);
      }
    }
    model->set(accepted);
  });
  value.observe(this, [this](const QString& text) {
    if (m_edit->text() != text) push(text);
  });
}

}  // namespace korvane
