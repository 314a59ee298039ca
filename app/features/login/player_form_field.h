#pragma once

#include "core/helpers/observable.h"

#include <QWidget>

class QLineEdit;

namespace korvane {

// One labelled field of the player editors: an icon and label over a rounded text field with a hint,
// bound both ways to a text value of the main-screen controller. The label is the field's accessible name.
class PlayerFormField final : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Text, Address, Port };

  PlayerFormField(char16_t glyph, const QString& label, const QString& hint, TextValue& value, Kind kind,
                  QWidget* parent = nullptr);

  [[nodiscard]] QLineEdit* lineEdit() const { return m_edit; }

  // Only digits and dots of text, in order.
  [[nodiscard]] static QString addressCharacters(const QString& text);

 private:
  // Shows text in the field without handing it back to the model.
  void push(const QString& text);

  QLineEdit* m_edit;
  bool m_pushing = false;
};

}  // namespace korvane
