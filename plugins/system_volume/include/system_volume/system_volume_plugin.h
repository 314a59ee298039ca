/* Registration entry of the SystemVolumePlugin: the host calls it once, with the registrar the engine gives
 * for "SystemVolumePlugin". */
#pragma once

#include <engine/embedder.h>
#include <engine/plugin_export.h>

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void SystemVolumePluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
