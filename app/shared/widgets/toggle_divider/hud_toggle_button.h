#pragma once

#include "core/helpers/observable.h"
#include "shared/widgets/hud/paint_copy.h"
#include "shared/widgets/pressable.h"

#include <QColor>

#include <functional>

class QVariantAnimation;

namespace korvane {

// Common part of the two strip toggles: the flag they show, the action a tap anywhere on the strip runs
// (by default: flip the flag), and the round knob whose double arrow turns in 400 ms to point the way
// the panel will move. The flag belongs to the caller and must outlive the toggle.
class HudToggleButton : public Pressable {
  Q_OBJECT
 public:
  [[nodiscard]] bool state() const { return m_state.get(); }
  // The arrow's rotation now, in degrees clockwise from pointing right.
  [[nodiscard]] qreal arrowRotation() const { return m_rotation; }
  // Where the arrow turns to for the current flag.
  [[nodiscard]] qreal targetRotation() const { return rotationFor(m_state.get()); }

  // Follows a change of the theme colour.
  void setAccent(const QColor& accent) {
    if (accent == m_accent) return;
    m_accent = accent;
    update();
  }

  static constexpr int kTurnMs = 400;
  static constexpr int kStripThickness = 25;

 protected:
  HudToggleButton(const QColor& accent, Observable<bool>& state, std::function<void()> onTap,
                  QWidget* parent);

  // The arrow's rotation for a flag value, in degrees.
  [[nodiscard]] virtual qreal rotationFor(bool state) const = 0;
  // Starts following the flag; called by the subclass constructor once rotationFor works.
  void bindState();

  [[nodiscard]] QColor accent() const { return m_accent; }
  void paintKnob(QPainter& painter, const QPointF& centre) const;
  // Paints the event's area from the kept copy of the strip, drawn by drawStrip while the look (accent,
  // hover, press, focus, arrow) is unchanged.
  void paintEvent(QPaintEvent* event) final;
  virtual void drawStrip(QPainter& painter) const = 0;

  static constexpr qreal kKnobRadius = 8.5;
  static constexpr qreal kGlowRadius = 12.5;  // half the strip: the glow never meets its edges

 private:
  void turnTo(qreal degrees);

  QColor m_accent;
  Observable<bool>& m_state;
  std::function<void()> m_onTap;
  qreal m_rotation = 0;
  QVariantAnimation* m_turn = nullptr;
  PaintCopy m_copy;
};

}  // namespace korvane
