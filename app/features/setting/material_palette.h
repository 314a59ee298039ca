#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>

// The 19 colour families of the Material Design palette with their shades 50 to 900: the choices of
// the theme colour dialog.
namespace korvane::material_palette {

inline constexpr std::array<int, 10> kShadeNames = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
inline constexpr int kPrimaryShade = 5;  // shade 500, the family's own colour

struct Family {
  const char* name;
  std::array<QRgb, 10> shades;  // in the order of kShadeNames
};

[[nodiscard]] const std::array<Family, 19>& families();

// The family that has colour among its shades, and the shade's position.
struct Place {
  int family = -1;
  int shade = -1;
};
[[nodiscard]] std::optional<Place> find(QRgb colour);

// What choosing a family reports: the current colour when it is one of that family's shades, else the
// family's shade 500.
[[nodiscard]] QRgb familyChoice(int family, QRgb current);

}  // namespace korvane::material_palette
