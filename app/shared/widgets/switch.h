#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>

class QVariantAnimation;

namespace korvane {

// An on/off switch: a rounded track whose knob slides to the right when on, filled with the on-colour.
// A checkable button: a click, Space or Enter toggles it and toggled(bool) reports the new state;
// setChecked from code slides the knob too (wrap it in a QSignalBlocker to keep it silent). The owner
// gives it an accessible name (the setting it switches).
class Switch final : public Pressable {
  Q_OBJECT
 public:
  explicit Switch(QWidget* parent = nullptr);  // on-colour: the accent of the moment
  explicit Switch(const QColor& onColour, QWidget* parent = nullptr);

  void setOnColour(const QColor& colour);
  [[nodiscard]] QColor onColour() const { return m_onColour; }

  [[nodiscard]] QSize sizeHint() const override { return {52, 32}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void checkStateSet() override;
  void nextCheckState() override;

 private:
  void slideTo(bool on);

  QColor m_onColour;
  qreal m_knob = 0.0;  // 0: off side, 1: on side
  QVariantAnimation* m_slide;
};

}  // namespace korvane
