/* Registration entry of the ConnectivityPlugin: the host calls it once, with the registrar the engine gives for "ConnectivityPlugin". */
#pragma once

#include <engine/embedder.h>

#if defined(_WIN32)
#if defined(KR_PLUGIN_BUILDING)
#define KR_PLUGIN_EXPORT __declspec(dllexport)
#else
#define KR_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define KR_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void ConnectivityPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
