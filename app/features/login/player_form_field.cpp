/*
 * Ties a line edit to an observable text value in both directions. Typed text is cleaned if the
 * kind asks for it and then set on the value; a change of the value from elsewhere is written back
 * into the edit. Comparing texts and blocking signals keep the two directions from feeding each
 * other.
 */
#include "features/login/player_form_field.h"

#include "shared/widgets/icon_glyph.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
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

// The value is kept by pointer in the edit handler, so it must outlive this field.
PlayerFormField::PlayerFormField(char16_t glyph, const QString& label, const QString& hint, TextValue& value,
                                 Kind kind, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)) {
  auto* icon = new IconGlyph(glyph, QColor(255, 255, 255, 170), 16, this);
  auto* text = new QLabel(label, this);
  text->setStyleSheet(QStringLiteral("color: rgba(236,239,244,200); font-size: 13px; font-weight: 600;"));
  text->setBuddy(m_edit);
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  row->addWidget(icon);
  row->addWidget(text, 1);

  m_edit->setPlaceholderText(hint);
  m_edit->setAccessibleName(label);
  m_edit->setMinimumHeight(48);
  m_edit->setStyleSheet(QStringLiteral(
      "QLineEdit { background: rgba(255,255,255,12); color: #eceff4; border: 1px solid rgba(255,255,255,36);"
      " border-radius: 14px; padding: 0 16px; font-size: 15px; }"
      "QLineEdit:focus { border: 1px solid rgba(255,255,255,130); background: rgba(255,255,255,18); }"));
  // Input hints steer on-screen keyboards only; they do not reject characters. Address text is
  // filtered in the handler below, port text is not.
  if (kind == Kind::Port) m_edit->setInputMethodHints(Qt::ImhDigitsOnly);
  if (kind == Kind::Address) m_edit->setInputMethodHints(Qt::ImhPreferNumbers);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addLayout(row);
  layout->addWidget(m_edit);

  TextValue* model = &value;
  // textEdited reports user edits only, so setText() calls do not come back through this handler.
  connect(m_edit, &QLineEdit::textEdited, this, [this, model, kind](const QString& typed) {
    QString accepted = typed;
    if (kind == Kind::Address) {
      accepted = addressCharacters(typed);
      // Example: typing "a" between 1 and 2 gives "1a2" with the cursor at 2; the part before it,
      // "1a", keeps one character, so the cursor goes to 1. Without this, setText() would leave it
      // at the end.
      if (accepted != typed) {
        // Dropped characters: the cursor stays after the last kept one it stood behind.
        const int cursor = int(addressCharacters(typed.left(m_edit->cursorPosition())).size());
        QSignalBlocker block(m_edit);
        m_edit->setText(accepted);
        m_edit->setCursorPosition(cursor);
      }
    }
    // Set after the cleaning, so dropped characters do not reach the value.
    model->set(accepted);
  });
  // The equality test matters while typing: the value set above can report straight back here, and
  // a needless setText() would throw the cursor to the end.
  value.observe(this, [this](const QString& text) {
    if (m_edit->text() == text) return;
    QSignalBlocker block(m_edit);
    m_edit->setText(text);
  });
}

}  // namespace korvane
