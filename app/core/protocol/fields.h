#pragma once

#include "core/helpers/json.h"
#include "core/protocol/parsed.h"

#include <QString>

#include <optional>

namespace korvane::protocol {

// Field checks shared by the parse functions. Each read writes *out and returns nothing, or returns the
// failure and leaves *out alone. name is the field's name for the failure text; nullptr for the key's
// value itself.

// The value under key; null when the object lacks it (a null value counts as absent).
[[nodiscard]] const Json& field(const Json& object, const char* key);
[[nodiscard]] bool present(const Json& object, const char* key);

// "must be <expected>, got <kind of v>", after the field's name when there is one.
[[nodiscard]] Failure mustBe(const char* name, const char* expected, const Json& v);

[[nodiscard]] std::optional<Failure> readFlag(const char* name, const Json& v, bool* out);
// Any finite number, written with or without a fraction part.
[[nodiscard]] std::optional<Failure> readNumber(const char* name, const Json& v, double* out);
// A number written with a fraction part (12.0); an integer is refused.
[[nodiscard]] std::optional<Failure> readReal(const char* name, const Json& v, double* out);
// A number written without a fraction part, within 64 bits; a real (10.0) is refused.
[[nodiscard]] std::optional<Failure> readInteger(const char* name, const Json& v, qint64* out);
[[nodiscard]] std::optional<Failure> readText(const char* name, const Json& v, QString* out);
[[nodiscard]] std::optional<Failure> requireList(const char* name, const Json& v);
[[nodiscard]] std::optional<Failure> requireObject(const char* name, const Json& v);

// Making a number an integer truncates toward zero; both stay within int.
[[nodiscard]] int truncatedToInt(double value);
[[nodiscard]] int clampedToInt(qint64 value);

}  // namespace korvane::protocol
