#pragma once

// The remote's permanent services as the start-up leaves them before the first page, over a store in
// a folder of the caller's: shared by the test fixtures, the dispatcher's fuzz target and its benchmark.
#include "core/bindings/splash_binding.h"
#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "shell/tabletmain_controller.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>

namespace korvane::testing {

// The store (opened and loaded, waited for as the start-up waits for it), the main screen's controller
// and the start-up binding's services; returns the store. The setup may bring fakes of its own.
inline MyStorageController* startAppServices(StorageSetup setup) {
  Registry& registry = Registry::instance();
  auto* storage = registry.putPermanent(new MyStorageController(std::move(setup)));
  storage->initStorage();
  for (QDeadlineTimer limit(10000); !storage->isReady() && !limit.hasExpired();) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  registry.putPermanent(new TabletMainController);
  SplashBinding::dependencies();
  return storage;
}

inline MyStorageController* startAppServices(const QString& storeFolder) {
  StorageSetup setup;
  setup.directory = storeFolder;
  return startAppServices(std::move(setup));
}

}  // namespace korvane::testing
