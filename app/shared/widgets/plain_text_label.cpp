#include "shared/widgets/plain_text_label.h"

#include <QLabel>

namespace korvane {

QLabel* plainTextLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setText(text);
  return label;
}

}  // namespace korvane
