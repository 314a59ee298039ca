#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

namespace korvane {

class FilledButton;
class PlayerFormField;

// The frame both player editors share: a transparent app bar (back arrow and the title), a glass card
// with the fields and a full-width button below it. A press outside a field takes the keyboard focus away.
class PlayerEditorPage final : public QWidget {
  Q_OBJECT
 public:
  PlayerEditorPage(const QString& title, const QList<PlayerFormField*>& fields, char16_t buttonGlyph,
                   const QString& buttonLabel, const QColor& accent, std::function<void()> onSave,
                   std::function<void()> onBack, QWidget* parent = nullptr);

  [[nodiscard]] FilledButton* saveButton() const { return m_save; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  FilledButton* m_save;
};

}  // namespace korvane
