#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace korvane::protocol {

// Why a value was refused. The text names the field and the kind it must be; the dispatcher puts the key
// in front of it.
struct Failure {
  QString text;
};

// What a parse made of one key's value: a value to apply, nothing at all (a kind the key ignores), or a
// failure that ends the frame. A value read in steps may carry both a value and a failure: the value is
// what was read before the failing step, and it is applied, because the player's earlier steps stay done.
template <typename T>
class Parsed final {
 public:
  Parsed(T value) : m_value(std::move(value)) {}                 // NOLINT: a value converts implicitly
  Parsed(Failure failure) : m_error(std::move(failure.text)) {}  // NOLINT: so does a failure
  [[nodiscard]] static Parsed ignored() { return Parsed(); }
  [[nodiscard]] static Parsed partial(T value, Failure failure) {
    Parsed p(std::move(value));
    p.m_error = std::move(failure.text);
    return p;
  }

  [[nodiscard]] bool hasValue() const { return m_value.has_value(); }
  [[nodiscard]] const T& value() const { return *m_value; }
  [[nodiscard]] bool failed() const { return m_error.has_value(); }
  [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
  [[nodiscard]] bool isIgnored() const { return !m_value && !m_error; }

 private:
  Parsed() = default;
  std::optional<T> m_value;
  std::optional<QString> m_error;
};

}  // namespace korvane::protocol
