/*
 * Turns loosely typed JSON values into checked C++ values for the parse functions. A caller
 * fetches a value with field, which gives null for a missing key, and hands it to a read function,
 * whose kind test refuses that null; a required field therefore needs no separate presence test.
 * The two conversions at the end narrow numbers to int by saturating.
 */
#include "core/protocol/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::protocol {

const Json& field(const Json& object, const char* key) {
  // Static, so that the reference returned for a missing key stays valid after the call. For a key
  // that is found, the reference points into object and must not outlive it.
  static const Json kAbsent;
  if (!object.is_object()) return kAbsent;
  const auto it = object.find(key);
  return it == object.end() ? kAbsent : *it;
}

bool present(const Json& object, const char* key) { return !field(object, key).is_null(); }

Failure mustBe(const char* name, const char* expected, const Json& v) {
  const QString what =
      QStringLiteral("must be %1, got %2").arg(QLatin1String(expected), QLatin1String(v.type_name()));
  if (!name) return {what};
  return {QStringLiteral("\"%1\" %2").arg(QString::fromUtf8(name), what)};
}

std::optional<Failure> readFlag(const char* name, const Json& v, bool* out) {
  if (!v.is_boolean()) return mustBe(name, "a flag", v);
  *out = v.get<bool>();
  return std::nullopt;
}

std::optional<Failure> readNumber(const char* name, const Json& v, double* out) {
  if (!v.is_number()) return mustBe(name, "a number", v);
  const double d = v.get<double>();
  if (!std::isfinite(d)) return mustBe(name, "a finite number", v);
  *out = d;
  return std::nullopt;
}

std::optional<Failure> readReal(const char* name, const Json& v, double* out) {
  if (!v.is_number_float()) return mustBe(name, "a real number", v);
  return readNumber(name, v, out);
}

std::optional<Failure> readInteger(const char* name, const Json& v, qint64* out) {
  // Unsigned values come first because is_number_integer is true for them too, and reading one as
  // qint64 could wrap: 9223372036854775808 is refused here instead of turning negative.
  if (v.is_number_unsigned()) {
    if (v.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
      return mustBe(name, "an integer in range", v);
    *out = qint64(v.get<quint64>());
    return std::nullopt;
  }
  if (!v.is_number_integer()) return mustBe(name, "an integer", v);
  *out = v.get<qint64>();
  return std::nullopt;
}

std::optional<Failure> readText(const char* name, const Json& v, QString* out) {
  if (!v.is_string()) return mustBe(name, "a text", v);
  *out = toQString(v.get<std::string>());
  return std::nullopt;
}

std::optional<Failure> requireList(const char* name, const Json& v) {
  if (!v.is_array()) return mustBe(name, "a list", v);
  return std::nullopt;
}

std::optional<Failure> requireObject(const char* name, const Json& v) {
  if (!v.is_object()) return mustBe(name, "an object", v);
  return std::nullopt;
}

int truncatedToInt(double value) {
  const double t = std::trunc(value);
  // Saturates before the cast, since converting a double outside the range of int is undefined:
  // 3e9 gives 2147483647, while -2.7 gives -2. NaN would pass both tests, so callers must rule it
  // out first, as readNumber does.
  if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(t);
}

int clampedToInt(qint64 value) {
  return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace korvane::protocol
