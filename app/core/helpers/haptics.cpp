#include "core/helpers/haptics.h"

namespace korvane {

Haptics& Haptics::instance() {
  static Haptics haptics;
  return haptics;
}

void Haptics::impulse(Impulse kind) {
  ++(kind == Impulse::Light ? m_light : m_heavy);
  emit impulseGiven(kind);
}

}  // namespace korvane
