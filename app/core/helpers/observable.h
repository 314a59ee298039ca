#pragma once

#include "core/helpers/observable_notifier.h"

#include <QMetaObject>

#include <concepts>
#include <functional>
#include <utility>

namespace korvane {

// A value with a change signal. Setting an equal value is silent; an in-place change of a list or map
// (through edit()) ends with refresh(). Readers connect with observe(), which delivers the current value
// at once and then every change, and ends with the context object.
template <typename T>
class Observable final {
 public:
  Observable() : m_value{} {}
  explicit Observable(T initial) : m_value(std::move(initial)) {}
  Observable(const Observable&) = delete;
  Observable& operator=(const Observable&) = delete;

  [[nodiscard]] const T& get() const { return m_value; }
  [[nodiscard]] const T& operator()() const { return m_value; }

  // Returns true when the value changed (and the readers were told).
  bool set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == m_value) return false;
    }
    m_value = std::move(value);
    emit m_notifier.changed();
    return true;
  }

  // Mutable access for in-place changes; call refresh() afterwards.
  [[nodiscard]] T& edit() { return m_value; }
  void refresh() { emit m_notifier.changed(); }

  // Calls fn with the current value now and after every change, until context is destroyed.
  QMetaObject::Connection observe(const QObject* context, std::function<void(const T&)> fn) const {
    fn(m_value);
    return onChange(context, std::move(fn));
  }

  // Calls fn after every change (not now), until context is destroyed.
  QMetaObject::Connection onChange(const QObject* context, std::function<void(const T&)> fn) const {
    return QObject::connect(&m_notifier, &ObservableNotifier::changed, context,
                            [this, fn = std::move(fn)] { fn(m_value); });
  }

  [[nodiscard]] const ObservableNotifier* notifier() const { return &m_notifier; }

 private:
  T m_value;
  mutable ObservableNotifier m_notifier;
};

// A plain text model value that page widgets bind to (a text field's model, not a widget).
using TextValue = Observable<QString>;

}  // namespace korvane
