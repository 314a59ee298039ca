/* Registration entry of the ConnectivityPlugin: the host calls it once, with the registrar the engine gives
 * for "ConnectivityPlugin". */
#pragma once

#include <engine/embedder.h>
#include <engine/plugin_export.h>

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void ConnectivityPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
