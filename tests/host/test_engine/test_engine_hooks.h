#pragma once

// Test-only entry of the test engine that the test plug-ins call, so that every call lands in one log.
#include <engine/embedder.h>

#ifdef __cplusplus
extern "C" {
#endif

// Logs that a plug-in's registration entry ran with the given registrar.
KR_EXPORT void KrTestPluginRegistered(const char* plugin_name, KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
