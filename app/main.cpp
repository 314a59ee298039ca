// Entry point of the application library, run by the engine: the network pre-check, then either the
// guard screen or the core services and the remote itself.
#include "app.h"
#include "core/helpers/log.h"
#include "core/helpers/registry.h"
#include "core/life_cycle_controller.h"
#include "core/network_precheck.h"
#include "data/my_storage_controller.h"
#include "network_guard_app.h"
#include "shell/tabletmain_controller.h"

#include <engine/channels.h>

#include <QCoreApplication>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStart)

namespace korvane {

namespace {

void startRemote();

void startCoreServices() {
  Registry& registry = Registry::instance();
  // The store opens and loads first; the rest starts once the secrets are in, or once the credential
  // store is overdue. The link waits for the secrets themselves, so its first admin check carries the
  // stored key.
  auto* storage = registry.putPermanent(new MyStorageController);
  storage->initStorage([] { startRemote(); });
}

void startRemote() {
  Registry& registry = Registry::instance();
  registry.lazyPut<LifeCycleController>();
  (void)registry.find<LifeCycleController>();  // starts observing at once
  registry.putPermanent(new TabletMainController);
  engine::setRootWidget(new MyApp);
}

void runMain() {
  log::install();
  QCoreApplication::setOrganizationName("korvane");
  QCoreApplication::setApplicationName("korvane_remote");
  MyApp::applyDarkTheme();
  checkInitialNetwork([](NetworkStatus status) {
    if (status == NetworkStatus::ok) {
      startCoreServices();
      return;
    }
    qCWarning(lcStart).noquote() << "⚠️ Native Network warning/restriction: " + toText(status) +
                                        ". Showing Guard Screen...";
    engine::setRootWidget(new NetworkGuardApp(status));
  });
}

}  // namespace

}  // namespace korvane

extern "C" __attribute__((visibility("default"))) int kr_app_main(int argc, const char** argv) {
  // The command-line arguments are handed over by the host; the remote does not use them.
  (void)argc;
  (void)argv;
  korvane::runMain();
  return 0;
}
