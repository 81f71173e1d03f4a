#include "platform/display/desktop.h"

#include <FL/Fl.H>

#include "platform/display/monitor.h"
#include "platform/display/toolkit.h"

namespace lumora::platform {

bool HasDisplay() { return ConnectToolkit(); }

DisplayMode DesktopMode() { return HasDisplay() ? PrimaryMonitor().mode : DisplayMode{}; }

Bounds DesktopClientArea() {
    Bounds area;
    if (HasDisplay()) Fl::screen_work_area(area.x, area.y, area.width, area.height, 0);
    return area;
}

std::vector<DisplayMode> DisplayModes() {
    return HasDisplay() ? PrimaryMonitor().modes : std::vector<DisplayMode>{};
}

}  // namespace lumora::platform
