#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

namespace korvane {

// One emoji of the interaction tab: the emoji large (28 px) in the middle of its tinted square. Its text
// is its accessible name.
class EmojiCard final : public Pressable {
  Q_OBJECT
 public:
  EmojiCard(const QString& emoji, const QColor& tint, QWidget* parent = nullptr);
  [[nodiscard]] const QString& emoji() const { return m_emoji; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_emoji;
  QColor m_tint;
};

}  // namespace korvane
