// A stand-in plug-in: its registration entry only reports the call to the test engine's log.
// Built once per plug-in with the plug-in's header, entry name and registration name.
#define KR_PLUGIN_BUILDING
#include KR_TEST_PLUGIN_HEADER

#include "../test_engine/test_engine_hooks.h"

void KR_TEST_PLUGIN_ENTRY(KrPluginRegistrarRef registrar) {
  KrTestPluginRegistered(KR_TEST_PLUGIN_NAME, registrar);
}
