/* Export macro of the plug-ins' registration entries. */
#pragma once

#if defined(_WIN32)
#if defined(KR_PLUGIN_BUILDING)
#define KR_PLUGIN_EXPORT __declspec(dllexport)
#else
#define KR_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define KR_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif
