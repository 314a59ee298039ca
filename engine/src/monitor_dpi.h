#pragma once

#include "engine/embedder.h"

// DPI of the screen that a platform monitor handle names, as KrGetDpiForMonitor promises: the primary
// screen's for NULL or a handle that names no screen, 96 when there is no screen at all. One file per
// platform implements it.
[[nodiscard]] unsigned int monitorDpi(KrMonitorHandle monitor);
