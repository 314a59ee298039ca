/*
 * Clears the focus when the focused widget is one of Qt's text or spin box editors; with no
 * focused widget, the casts give null and nothing happens.
 */
#include "features/library/text_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace korvane {

void takeTextFocusAway() {
  QWidget* focused = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
      qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QAbstractSpinBox*>(focused))
    focused->clearFocus();
}

}  // namespace korvane
