#pragma once

#include "shared/widgets/hud/rising_particle.h"

#include <QColor>
#include <QList>
#include <QRandomGenerator>
#include <QWidget>

class QTimer;

namespace korvane {

// Base of the backdrop's animation layers: advances one step per displayed frame while visible (and not
// at all while hidden), lets every touch pass through, and picks the colours of its particles.
class AnimationLayer : public QWidget {
  Q_OBJECT
 public:
  AnimationLayer(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours, QWidget* parent = nullptr);

  [[nodiscard]] double animSpeed() const { return m_animSpeed; }
  void setAnimSpeed(double speed) { m_animSpeed = speed; }
  [[nodiscard]] bool isAnimating() const;
  // How many particles or objects the layer holds now.
  [[nodiscard]] virtual int count() const = 0;

  // One frame: moves everything and repaints.
  void step();

  static constexpr int kFrameMs = 16;

 protected:
  virtual void advance() = 0;

  // A uniform draw in [0, 1).
  [[nodiscard]] double draw() { return m_random.generateDouble(); }
  // A colour drawn uniformly from the colour list when multi-colour is on, else the base colour.
  [[nodiscard]] QColor drawColour();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QColor m_baseColour;
  bool m_isMultiColor;
  QList<QColor> m_colours;
  double m_animSpeed = 1.0;
  QRandomGenerator m_random;
  QTimer* m_frames = nullptr;
};

// Base of the hearts and stars: particles that come in below the bottom edge, rise and fade out near the
// top, made, moved and removed by the kind's rule.
class RisingParticlesLayer : public AnimationLayer {
  Q_OBJECT
 public:
  using AnimationLayer::AnimationLayer;

  [[nodiscard]] int count() const override { return int(m_particles.size()); }
  [[nodiscard]] const QList<RisingParticle>& particles() const { return m_particles; }

 protected:
  // One frame: perhaps a new particle (draws in this order: colour, x, size, speed, opacity), then every
  // particle rises by its speed, fades below the rule's line and leaves above the top or once invisible.
  void rise(const RisingRule& rule);

 private:
  QList<RisingParticle> m_particles;
};

}  // namespace korvane
