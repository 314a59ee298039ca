/* Registration entry of the VideoLibrariesPlugin: the host calls it once, with the registrar the engine gives
 * for "VideoLibrariesPlugin". */
#pragma once

#include <engine/embedder.h>
#include <engine/plugin_export.h>

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void VideoLibrariesPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
