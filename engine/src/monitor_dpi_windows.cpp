// Windows: a monitor handle is an HMONITOR; its DPI is the effective one the system scales the desktop by.
#include "monitor_dpi.h"

#include <windows.h>

#include <shellscalingapi.h>

namespace {

unsigned int effectiveDpi(HMONITOR monitor) {
  UINT dpiX = 0;
  UINT dpiY = 0;
  if (monitor == nullptr || FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) {
    return 0;
  }
  return dpiX;
}

}  // namespace

unsigned int monitorDpi(KrMonitorHandle monitor) {
  if (const unsigned int dpi = effectiveDpi(reinterpret_cast<HMONITOR>(monitor))) {
    return dpi;
  }
  const unsigned int primary = effectiveDpi(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY));
  return primary != 0 ? primary : 96;
}
