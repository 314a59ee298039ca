#pragma once

#include <QObject>

namespace korvane {

// Haptic feedback: a light and a heavy impulse. Desktops have no vibration motor, so an impulse does
// nothing but tell its listeners (tests count them).
class Haptics final : public QObject {
  Q_OBJECT
 public:
  enum class Impulse { Light, Heavy };

  static Haptics& instance();

  void lightImpact() { impulse(Impulse::Light); }
  void heavyImpact() { impulse(Impulse::Heavy); }

  [[nodiscard]] int count(Impulse kind) const { return kind == Impulse::Light ? m_light : m_heavy; }
  // Forgets the counts (tests).
  void resetCounts() { m_light = m_heavy = 0; }

 signals:
  // An impulse was asked for.
  void impulseGiven(korvane::Haptics::Impulse kind);

 private:
  Haptics() = default;
  void impulse(Impulse kind);

  int m_light = 0;
  int m_heavy = 0;
};

}  // namespace korvane
