#pragma once

#include "shared/widgets/drawer.h"
#include "shared/widgets/hud/paint_copy.h"
#include "shared/widgets/pressable.h"

class QVariantAnimation;

namespace korvane {

// One entry of the drawer (icon and label in a row) or of the icon rail (the icon alone, the label as
// tooltip). A lit entry is tinted in the theme colour with a soft glow, a selection bar at its left edge
// and, in the drawer, a dot at its right end; the highlight changes in 300 ms, the label fades in 200 ms.
class DrawerRow final : public Pressable {
  Q_OBJECT
 public:
  enum class Form { Row, Rail };
  DrawerRow(const DrawerMenuEntry& entry, Form form, const QColor& theme, QWidget* parent = nullptr);

  [[nodiscard]] const DrawerMenuEntry& entry() const { return m_entry; }
  [[nodiscard]] bool isLit() const { return m_lit; }
  void setLit(bool lit, bool animate = true);
  void setLabelShown(bool shown, bool animate = true);
  void setTheme(const QColor& theme);

  [[nodiscard]] QSize sizeHint() const override;

  static constexpr int kHighlightMs = 300;
  static constexpr int kLabelFadeMs = 200;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawRow(QPainter& p) const;

  PaintCopy m_copy;
  DrawerMenuEntry m_entry;
  Form m_form;
  QColor m_theme;
  bool m_lit = false;
  qreal m_litLevel = 0;
  qreal m_labelOpacity = 1;
  QVariantAnimation* m_litAnim;
  QVariantAnimation* m_labelAnim;
};

}  // namespace korvane
