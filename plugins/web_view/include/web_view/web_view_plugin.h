/* Registration entry of the WebViewPlugin: the host calls it once, with the registrar the engine gives for
 * "WebViewPlugin". */
#pragma once

#include <engine/embedder.h>
#include <engine/plugin_export.h>

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void WebViewPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
