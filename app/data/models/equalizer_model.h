#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

namespace korvane {

// The two stepped levels of the equalizer.
enum class EqualizerLevel { Tempo, Key };

// One band gain in the player's own scale, in the number kind the player wrote it in: the player tells 0
// from 0.0, so a gain it sent as an integer goes back as an integer and one sent as a real as a real.
class BandValue final {
 public:
  BandValue(double real) : m_value(real) {}  // NOLINT: a real converts implicitly
  [[nodiscard]] static BandValue integer(qint64 value) { return BandValue(value); }

  [[nodiscard]] bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
  [[nodiscard]] qint64 toInteger() const {
    return isInteger() ? std::get<qint64>(m_value) : qint64(toDouble());
  }
  [[nodiscard]] double toDouble() const {
    return isInteger() ? double(std::get<qint64>(m_value)) : std::get<double>(m_value);
  }

  bool operator==(const BandValue&) const = default;

 private:
  explicit BandValue(qint64 value) : m_value(value) {}
  std::variant<qint64, double> m_value;
};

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
  QList<BandValue> bandValues = QList<BandValue>(kBandCount, BandValue(1.1));

  [[nodiscard]] double level(EqualizerLevel which) const {
    return which == EqualizerLevel::Tempo ? tempo : key;
  }
  [[nodiscard]] double& level(EqualizerLevel which) { return which == EqualizerLevel::Tempo ? tempo : key; }

  bool operator==(const EqualizerModel&) const = default;
};

}  // namespace korvane
