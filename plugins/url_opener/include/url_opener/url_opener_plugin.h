/* Registration entry of the UrlOpenerPlugin: the host calls it once, with the registrar the engine gives for
 * "UrlOpenerPlugin". */
#pragma once

#include <engine/embedder.h>
#include <engine/plugin_export.h>

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void UrlOpenerPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
