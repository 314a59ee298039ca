#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

#include <functional>

namespace korvane {

// A wide glass card of the empty connection page: an icon badge, its text and a forward arrow.
class GuideCard final : public Pressable {
  Q_OBJECT
 public:
  GuideCard(char16_t glyph, const QString& label, const QColor& accent, std::function<void()> onPressed,
            QWidget* parent = nullptr);
  void setAccent(const QColor& accent);
  [[nodiscard]] QSize sizeHint() const override { return {420, 76}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  char16_t m_glyph;
  QColor m_accent;
};

}  // namespace korvane
