/*
 * Declares an animation layer that keeps its objects in one list: a step moves them, inkRegion
 * tells where they lie, and painting completes them with colour and sprite.
 */
#pragma once

#include "shared/widgets/hud/animation_layer.h"
#include "shared/widgets/hud/entertainment_painter.h"

namespace korvane {

// The default layer: 25 discs, hexagons and media icons drifting upwards and turning slowly.
class MultimediaBackground final : public AnimationLayer {
  Q_OBJECT
 public:
  MultimediaBackground(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                       QWidget* parent = nullptr);

  [[nodiscard]] int count() const override { return int(m_objects.size()); }
  [[nodiscard]] const QList<AnimatedEntertainmentObject>& objects() const { return m_objects; }
  [[nodiscard]] QRegion inkRegion() const override;

  static constexpr int kObjects = 25;

 protected:
  void advance() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void _assignRandomIcon(AnimatedEntertainmentObject& object);
  // One object's share of advance, with the re-entry from below.
  void move(AnimatedEntertainmentObject& object);
  [[nodiscard]] QRect inkBox(const AnimatedEntertainmentObject& object) const;

  // Filled in the constructor and not resized afterwards; paintEvent also writes to it, since
  // colours and sprites are kept here between frames.
  QList<AnimatedEntertainmentObject> m_objects;
};

}  // namespace korvane
