#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

class QHBoxLayout;
class QLabel;
class QVariantAnimation;

namespace korvane {

// One tile of the audio-device and Wi-Fi panels: an icon in a round badge, a bold title cut with an
// ellipsis, a status line, a mark at the end and a tinted background. The title is the player's text,
// shown literally; title and status form the accessible name.
class PanelTile final : public Pressable {
  Q_OBJECT
 public:
  explicit PanelTile(const QString& title, QWidget* parent = nullptr);

  void setIcon(char16_t glyph, const QColor& colour);
  void setStatus(const QString& text, const QColor& colour);
  void setTitleBold(bool bold);
  // The mark at the end (owned by the tile; the previous one is deleted).
  void setTrailing(QWidget* mark);
  // The background; a change on screen blends over kLookMs.
  void setLook(const QColor& fill, const QColor& border, qreal borderWidth);
  static constexpr int kLookMs = 200;

  [[nodiscard]] QString title() const;
  [[nodiscard]] QString status() const;
  [[nodiscard]] QWidget* trailing() const { return m_trailing; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateName();
  void elide();

  QString m_fullTitle;
  QLabel* m_badge;
  QLabel* m_title;
  QLabel* m_status;
  QHBoxLayout* m_row;
  QWidget* m_trailing = nullptr;
  QColor m_fill;
  QColor m_border;
  qreal m_borderWidth = 1;
  // The look blended from while a change runs.
  QColor m_fromFill;
  QColor m_fromBorder;
  qreal m_fromWidth = 1;
  qreal m_blend = 1;  // 0: the old look, 1: the new one
  QVariantAnimation* m_change = nullptr;
};

// A radio ring: lit with a centre dot, or faint and empty.
[[nodiscard]] QWidget* radioMark(bool on, const QColor& colour);

}  // namespace korvane
