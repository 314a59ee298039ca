#pragma once

#include "shared/widgets/hud/rising_particle.h"

#include <QColor>
#include <QList>
#include <QRandomGenerator>
#include <QRegion>
#include <QWidget>

class QPainter;
class QTimer;

namespace korvane {

// Base of the backdrop's animation layers: advances one step per displayed frame while visible (and not
// at all while hidden), lets every touch pass through, and picks the colours of its particles. Each repaint
// covers only where particles were and are now, so the window around and above them is left alone.
class AnimationLayer : public QWidget {
  Q_OBJECT
 public:
  AnimationLayer(const QColor& baseColour, bool isMultiColor, const QList<QColor>& colours,
                 QWidget* parent = nullptr);

  [[nodiscard]] double animSpeed() const { return m_animSpeed; }
  void setAnimSpeed(double speed) { m_animSpeed = speed; }
  [[nodiscard]] bool isAnimating() const;
  // How many particles or objects the layer holds now.
  [[nodiscard]] virtual int count() const = 0;

  // One frame: moves everything and repaints what moved.
  void step();
  // Where the particles are drawn now: the union of their bounding boxes, within the layer.
  [[nodiscard]] virtual QRegion inkRegion() const = 0;
  // What the last step asked to repaint: where particles were drawn before it and where they are now.
  [[nodiscard]] const QRegion& lastDirtyRegion() const { return m_lastDirty; }

  // How many steps one repaint takes (see setStepsPerRepaint).
  [[nodiscard]] int stepsPerRepaint() const { return m_stepsPerRepaint; }

  // One displayed frame, the unit of every speed.
  static constexpr int kFrameMs = 16;

 signals:
  // After every step or tick of the clock, with the area it asked to repaint.
  void moved(const QRegion& dirty);

 protected:
  virtual void advance() = 0;
  // The clock ticks every steps frames and takes that many steps at once: the same motion per second and
  // the same paths with a fraction of the repaints. Each kind picks it so that its fastest particle moves
  // only a few pixels from one repaint to the next (2 unless set).
  void setStepsPerRepaint(int steps);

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
  int m_stepsPerRepaint = 2;
  QRegion m_painted;  // where the particles were when the last repaint was asked for
  QRegion m_lastDirty;

  void tick();
  void markMoved();
};

// Base of the hearts and stars: particles that come in below the bottom edge, rise and fade out near the
// top, made, moved and removed by the kind's rule.
class RisingParticlesLayer : public AnimationLayer {
  Q_OBJECT
 public:
  using AnimationLayer::AnimationLayer;

  [[nodiscard]] int count() const override { return int(m_particles.size()); }
  [[nodiscard]] const QList<RisingParticle>& particles() const { return m_particles; }
  [[nodiscard]] QRegion inkRegion() const override;

 protected:
  // One frame: perhaps a new particle (draws in this order: colour, x, size, speed, opacity), then every
  // particle rises by its speed, fades below the rule's line and leaves above the top or once invisible.
  void rise(const RisingRule& rule);
  // Where one particle draws, as the kind's painter tells.
  [[nodiscard]] virtual QRectF inkBox(const RisingParticle& particle) const = 0;
  // The particle's sprite, as the kind's painter makes it.
  [[nodiscard]] virtual ParticleSprite makeSprite(const RisingParticle& particle, qreal ratio) const = 0;
  // Draws the particles with the kind's painter.
  virtual void paintParticles(QPainter& painter, const QList<RisingParticle>& particles) const = 0;
  // Draws the particles in the repainted area, each from its sprite.
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<RisingParticle> m_particles;
};

}  // namespace korvane
