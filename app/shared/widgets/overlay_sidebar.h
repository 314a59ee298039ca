#pragma once

#include "shared/theme/theme.h"

#include <QWidget>

namespace korvane {

class BackdropBlur;

// The translucent container of the drawer, the icon rail and the queue: exactly the given width, its
// child clipped to it, over a real blur (sigma 12) of what lies behind, filled black at 35 % with a thin
// white line on its left edge.
class OverlaySidebar final : public QWidget {
  Q_OBJECT
 public:
  OverlaySidebar(QWidget* child, int width, QWidget* parent = nullptr);

  [[nodiscard]] QWidget* child() const { return m_child; }
  [[nodiscard]] BackdropBlur* backdrop() const { return m_backdrop; }
  void setSidebarWidth(int width);

  static constexpr qreal kBlurSigma = theme::kSidebarBlurSigma;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_child;
  BackdropBlur* m_backdrop;
};

}  // namespace korvane
