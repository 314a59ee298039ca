#pragma once

#include "shared/widgets/pressable.h"

class QLabel;

namespace korvane {

// One prepared message of the player on the emoji page: its text (shown literally) and a forward arrow,
// on glass. The text is its accessible name.
class MessageRow final : public Pressable {
  Q_OBJECT
 public:
  explicit MessageRow(const QString& text, QWidget* parent = nullptr);
  [[nodiscard]] QString text() const;

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* m_text;
};

}  // namespace korvane
