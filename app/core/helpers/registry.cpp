/*
 * Keeps one controller per type and drives its life: registration, first lookup, onInit, a
 * deferred onReady, then onClose and deletion. Both putInstance and lookup hand a fresh instance
 * to start, while disposeType and reset take it out of the map's reach before calling onClose.
 * Order numbers given at creation let reset close the newest first.
 */
#include "core/helpers/registry.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

Q_LOGGING_CATEGORY(lcRegistry, "korvane.registry")

namespace korvane {

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

// The caller stores the instance in its entry first, so a lookup of the same type from onInit
// returns it instead of building another.
void Registry::start(Entry& entry) {
  Controller* controller = entry.instance;
  controller->onInit();
  QPointer<Controller> guard(controller);
  QTimer::singleShot(0, controller, [guard] {
    if (guard) guard->onReady();
  });
}

Controller* Registry::putInstance(std::type_index type, Controller* instance) {
  auto it = m_entries.find(type);
  if (it != m_entries.end()) {
    qCInfo(lcRegistry) << "already registered, keeping the existing instance:" << type.name();
    // The rejected instance goes without onInit or onClose; passing the registered pointer again
    // deletes nothing.
    if (instance != it->second.instance) delete instance;
    return lookup(type, true);
  }
  Entry& entry = m_entries[type];
  entry.lifetime = Lifetime::Permanent;
  entry.instance = instance;
  entry.order = m_nextOrder++;
  start(entry);
  return instance;
}

void Registry::putBuilder(std::type_index type, std::function<Controller*()> builder, Lifetime lifetime) {
  if (m_entries.count(type)) return;  // the existing registration and its instance stay
  Entry& entry = m_entries[type];
  entry.builder = std::move(builder);
  entry.lifetime = lifetime;
}

Controller* Registry::lookup(std::type_index type, bool quiet) {
  auto it = m_entries.find(type);
  if (it == m_entries.end()) {
    if (quiet) {
      qCInfo(lcRegistry) << "not registered:" << type.name();
    } else {
      qCCritical(lcRegistry) << __FILE__ << __LINE__
                             << "lookup of an unregistered controller:" << type.name();
    }
    return nullptr;
  }
  Entry& entry = it->second;
  if (!entry.instance && entry.builder) {
    entry.instance = entry.builder();
    // Numbered after the builder returns, so a controller built by a lookup inside it gets the
    // lower number and is closed later by reset.
    entry.order = m_nextOrder++;
    start(entry);
  }
  return entry.instance;
}

bool Registry::disposeType(std::type_index type) {
  auto it = m_entries.find(type);
  if (it == m_entries.end() || it->second.lifetime == Lifetime::Permanent) return false;
  Controller* instance = it->second.instance;
  it->second.instance = nullptr;
  if (it->second.lifetime == Lifetime::Lazy) m_entries.erase(it);
  if (instance) {
    instance->onClose();
    delete instance;
  }
  return true;
}

void Registry::reset() {
  std::vector<std::pair<int, Controller*>> instances;
  for (auto& [type, entry] : m_entries) {
    if (entry.instance) instances.emplace_back(entry.order, entry.instance);
  }
  m_entries.clear();
  std::sort(instances.begin(), instances.end(), [](auto& a, auto& b) { return a.first > b.first; });
  // Every onClose runs before the first delete, so a controller closing here can still use a
  // pointer it holds to another.
  for (auto& [order, instance] : instances) instance->onClose();
  for (auto& [order, instance] : instances) delete instance;
}

}  // namespace korvane
