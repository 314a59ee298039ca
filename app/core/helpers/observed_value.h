#pragma once

#include "core/helpers/observable.h"

#include <QPointer>

#include <functional>
#include <utility>

namespace korvane {

// A read-only hold on an Observable that another object owns: reads give the value, or the fallback
// when none was given or its owner is gone; observing connects only while it exists. Views take their
// inputs this way, so that they never read a value that has been destroyed under them.
template <typename T>
class ObservedValue final {
 public:
  ObservedValue() = default;
  ObservedValue(const Observable<T>& value) : m_value(&value), m_alive(value.notifier()) {}  // NOLINT

  [[nodiscard]] bool isAvailable() const { return !m_alive.isNull(); }
  [[nodiscard]] T get(T fallback = T{}) const { return m_alive ? m_value->get() : std::move(fallback); }

  // Calls fn after every change, until context or the value is destroyed; nothing when there is no value.
  void onChange(const QObject* context, std::function<void(const T&)> fn) const {
    if (m_alive) m_value->onChange(context, std::move(fn));
  }
  // Calls fn with the current value (or the fallback) now, and then as onChange.
  void observe(const QObject* context, std::function<void(const T&)> fn, T fallback = T{}) const {
    fn(get(std::move(fallback)));
    onChange(context, std::move(fn));
  }

 private:
  const Observable<T>* m_value = nullptr;
  QPointer<const ObservableNotifier> m_alive;
};

}  // namespace korvane
