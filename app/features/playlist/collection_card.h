#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>
#include <QString>

namespace korvane {

// A glass card of the collection pages: a leading picture (the accent playlist icon in a circle, or the
// app's logo), the title as the player wrote it, a dim subtitle and a trailing glyph (a forward arrow, or
// the dots of the item menu). A press anywhere on it, Space or Enter presses it.
class CollectionCard final : public Pressable {
  Q_OBJECT
 public:
  enum class Leading { PlaylistIcon, Logo };

  CollectionCard(const QString& title, const QString& subtitle, Leading leading, char16_t trailing,
                 const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] QString title() const { return m_title; }
  [[nodiscard]] QSize sizeHint() const override { return {320, kHeight}; }

  static constexpr int kHeight = 76;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString m_title;
  QString m_subtitle;
  Leading m_leading;
  char16_t m_trailing;
  QColor m_accent;
};

}  // namespace korvane
