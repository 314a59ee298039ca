#pragma once

#include <QPointF>
#include <QWidget>

namespace korvane {

// The box the floating bottom bar lies in: it hands every drag movement over the bar (presses its
// buttons do not take) on as a delta.
class BottomBarSlot final : public QWidget {
  Q_OBJECT
 public:
  explicit BottomBarSlot(QWidget* bar, QWidget* parent = nullptr);
  [[nodiscard]] QWidget* bar() const { return m_bar; }

 signals:
  void panned(QPointF delta);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QWidget* m_bar;
  QPointF m_last;
};

}  // namespace korvane
