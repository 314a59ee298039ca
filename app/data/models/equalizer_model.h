#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korvane {

// The two stepped levels of the equalizer.
enum class EqualizerLevel { Tempo, Key };

// The player's equalizer: 18 band gains in the player's own scale, and the tempo and key steps (0 to 24,
// 12 unchanged).
struct EqualizerModel {
  static constexpr int kBandCount = 18;
  static constexpr double kLevelMin = 0.0;
  static constexpr double kLevelMax = 24.0;
  static constexpr double kLevelNeutral = 12.0;

  double tempo = 12.0;
  double key = 12.0;
  QStringList bandLabels{QStringLiteral("65Hz"),   QStringLiteral("92Hz"),   QStringLiteral("131Hz"),
                         QStringLiteral("185Hz"),  QStringLiteral("262Hz"),  QStringLiteral("370Hz"),
                         QStringLiteral("523Hz"),  QStringLiteral("740Hz"),  QStringLiteral("1KHz"),
                         QStringLiteral("1.4KHz"), QStringLiteral("2KHz"),   QStringLiteral("2.9KHz"),
                         QStringLiteral("4KHz"),   QStringLiteral("5.9KHz"), QStringLiteral("8.3KHz"),
                         QStringLiteral("11KHz"),  QStringLiteral("16KHz"),  QStringLiteral("20KHz")};
  QList<double> bandValues = QList<double>(kBandCount, 1.1);

  [[nodiscard]] double level(EqualizerLevel which) const {
    return which == EqualizerLevel::Tempo ? tempo : key;
  }
  [[nodiscard]] double& level(EqualizerLevel which) { return which == EqualizerLevel::Tempo ? tempo : key; }

  bool operator==(const EqualizerModel&) const = default;
};

}  // namespace korvane
