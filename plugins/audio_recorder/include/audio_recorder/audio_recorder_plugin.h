/* Registration entry of the AudioRecorderPlugin: the host calls it once, with the registrar the engine gives
 * for "AudioRecorderPlugin". */
#pragma once

#include <engine/embedder.h>
#include <engine/plugin_export.h>

#ifdef __cplusplus
extern "C" {
#endif

KR_PLUGIN_EXPORT void AudioRecorderPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif
