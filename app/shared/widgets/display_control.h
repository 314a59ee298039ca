#pragma once

#include <QFlags>

namespace korvane {

// The display's preferred orientations and system-bar mode, as full-screen pages ask for them. Desktop
// windows have neither, so the default seam only remembers the last request (tablet builds and tests put
// their own in place).
class DisplayControl {
 public:
  enum class Orientation { PortraitUp = 0x1, LandscapeLeft = 0x2, PortraitDown = 0x4, LandscapeRight = 0x8 };
  Q_DECLARE_FLAGS(Orientations, Orientation)
  enum class SystemBars { Shown, Immersive };

  virtual ~DisplayControl() = default;
  virtual void setPreferredOrientations(Orientations orientations) { m_orientations = orientations; }
  virtual void setSystemBars(SystemBars mode) { m_bars = mode; }
  [[nodiscard]] Orientations preferredOrientations() const { return m_orientations; }
  [[nodiscard]] SystemBars systemBars() const { return m_bars; }

  [[nodiscard]] static Orientations allOrientations();
  static DisplayControl& instance();
  static void setInstance(DisplayControl* control);  // nullptr: the default seam again

 private:
  Orientations m_orientations = allOrientations();
  SystemBars m_bars = SystemBars::Shown;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayControl::Orientations)

}  // namespace korvane
