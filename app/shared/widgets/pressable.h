#pragma once

#include <QAbstractButton>

namespace korvane {

// Base of the hand-painted buttons: reachable by Tab, pressed by Space, Enter or Return, aware of the
// mouse hovering it, and able to paint the focus ring that keyboard users follow.
class Pressable : public QAbstractButton {
  Q_OBJECT
 public:
  explicit Pressable(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

  [[nodiscard]] bool isHovered() const { return m_hovered && isEnabled(); }
  // A two-tone ring just inside rect, drawn only while the button has the keyboard focus.
  void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius, const QColor& colour) const;

 private:
  bool m_hovered = false;
};

}  // namespace korvane
