#pragma once

#include "core/helpers/controller.h"

#include <QHash>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace korvane {

// How a registration lives.
enum class Lifetime {
  Permanent,      // put in built, never disposed
  Lazy,           // built at the first lookup; disposal removes the registration
  LazyRecreated,  // built at the first lookup; after disposal the next lookup builds a new one
};

// The process-wide registry of controllers by type. Screens and controllers look controllers up here.
class Registry final {
 public:
  static Registry& instance();

  // Registers an instance that lives until the end of the run. A type already registered keeps its
  // registration (the given instance is deleted).
  template <typename T>
  T* putPermanent(T* instance) {
    return static_cast<T*>(putInstance(typeid(T), instance));
  }

  // Registers a builder; the instance is made at the first lookup. A type already registered keeps its
  // registration and instance.
  template <typename T>
  void lazyPut(std::function<T*()> builder, Lifetime lifetime = Lifetime::Lazy) {
    putBuilder(
        typeid(T), [builder = std::move(builder)]() -> Controller* { return builder(); }, lifetime);
  }

  template <typename T>
  void lazyPut(Lifetime lifetime = Lifetime::Lazy) {
    lazyPut<T>([] { return new T; }, lifetime);
  }

  // The instance for T, built now when needed; nullptr (and a log line) when T is not registered.
  template <typename T>
  [[nodiscard]] T* find() {
    return static_cast<T*>(lookup(typeid(T), true));
  }

  // As find(), but a missing registration is a broken invariant: it is logged with file and line and the
  // call returns nullptr.
  template <typename T>
  [[nodiscard]] T* get() {
    return static_cast<T*>(lookup(typeid(T), false));
  }

  template <typename T>
  [[nodiscard]] bool isRegistered() const {
    return m_entries.count(typeid(T)) > 0;
  }

  template <typename T>
  [[nodiscard]] bool hasInstance() const {
    auto it = m_entries.find(typeid(T));
    return it != m_entries.end() && it->second.instance;
  }

  // Runs onClose and deletes the instance. A LazyRecreated registration stays for the next lookup; a
  // Lazy one is removed; a Permanent one is not disposed (returns false).
  template <typename T>
  bool dispose() {
    return disposeType(typeid(T));
  }

  // Disposes everything, permanent ones included, newest first (end of run, tests).
  void reset();

 private:
  struct Entry {
    std::function<Controller*()> builder;
    Lifetime lifetime = Lifetime::Lazy;
    Controller* instance = nullptr;
    int order = 0;
  };

  Controller* putInstance(std::type_index type, Controller* instance);
  void putBuilder(std::type_index type, std::function<Controller*()> builder, Lifetime lifetime);
  Controller* lookup(std::type_index type, bool quiet);
  bool disposeType(std::type_index type);
  void start(Entry& entry);

  std::unordered_map<std::type_index, Entry> m_entries;
  int m_nextOrder = 0;
};

// Shorthand for Registry::instance().get<T>().
template <typename T>
T* find() {
  return Registry::instance().get<T>();
}

}  // namespace korvane
