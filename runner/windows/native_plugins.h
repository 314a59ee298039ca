#pragma once

#include <engine/embedder.h>

// Attaches the eight native plug-ins to the engine, in their fixed order.
void RegisterNativePlugins(KrEngineRef engine);
