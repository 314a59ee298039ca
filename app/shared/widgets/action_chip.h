#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>
#include <optional>

namespace korvane {

// A pressable pill with an optional glyph before its text (a preset, a filter, an option). With a
// selected look it is checkable: checked, it takes that look and shows a check mark before the text.
// Its text is its accessible name; Tab reaches it, Space or Enter presses it.
class ActionChip final : public Pressable {
  Q_OBJECT
 public:
  struct Look {
    QColor fill;
    QColor border;
    QColor ink;
  };

  ActionChip(const QString& text, char16_t glyph, const Look& look, QWidget* parent = nullptr);

  void setSelectedLook(const Look& look);
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] char16_t shownGlyph() const;

  char16_t m_glyph;
  Look m_look;
  std::optional<Look> m_selected;
};

}  // namespace korvane
