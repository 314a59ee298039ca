// libFuzzer target: arbitrary text frames into the link's frame handler, with every controller in place.
// Built only with -DKR_BUILD_FUZZERS=ON (clang); scripts/fuzz.sh builds and runs it.
#include "app_services.h"

#include "core/helpers/registry.h"
#include "features/remote/websocket_controller.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

korvane::WebsocketController* g_link = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  (void)argc;
  (void)argv;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "*=false");  // a line per frame would slow the run to a crawl
  static int qtArgc = 1;
  static char name[] = "fuzz_dispatcher";
  static char* qtArgv[] = {name, nullptr};
  new QApplication(qtArgc, qtArgv);
  static QTemporaryDir store;
  korvane::testing::startAppServices(store.path());
  g_link = korvane::Registry::instance().find<korvane::WebsocketController>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  g_link->handleTextFrame(text);
  QCoreApplication::processEvents();
  return 0;
}
