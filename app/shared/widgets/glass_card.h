#pragma once

#include "shared/theme/theme.h"

#include <QWidget>

#include <optional>

namespace korvane {

class BackdropBlur;

// A frosted-glass card: the child inside a rounded box with inner padding, filled and bordered with
// translucent white over a real blur (sigma 15) of what lies behind it, clipped to the rounded box; the
// whole surrounded by the outer margin when one is given.
class GlassCard final : public QWidget {
  Q_OBJECT
 public:
  GlassCard(QWidget* child, std::optional<int> outerMargin = std::nullopt, int innerPadding = 20,
            qreal cornerRadius = 24, qreal fillOpacity = 0.05, qreal borderOpacity = 0.1,
            qreal borderWidth = 1.5, QWidget* parent = nullptr);

  GlassCard(QWidget* child, const theme::GlassCardLook& look, QWidget* parent = nullptr);

  // The two looks in use: the admin panels and disk information, and the player editors.
  [[nodiscard]] static GlassCard* panel(QWidget* child, QWidget* parent = nullptr);
  [[nodiscard]] static GlassCard* editor(QWidget* child, QWidget* parent = nullptr);

  [[nodiscard]] QWidget* child() const { return m_child; }
  // The rounded box (this widget's rect without the outer margin).
  [[nodiscard]] QRect boxRect() const;
  [[nodiscard]] BackdropBlur* backdrop() const { return m_backdrop; }

  static constexpr qreal kBlurSigma = theme::kGlassBlurSigma;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_child;
  int m_outerMargin;
  qreal m_radius;
  qreal m_fillOpacity;
  qreal m_borderOpacity;
  qreal m_borderWidth;
  BackdropBlur* m_backdrop;
};

}  // namespace korvane
