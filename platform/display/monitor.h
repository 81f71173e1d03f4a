#pragma once

// Private to the window library: the primary monitor, through RandR. Needs `ConnectToolkit`.

#include <vector>

#include "platform/display/desktop.h"

namespace lumora::platform {

struct Monitor {
    int x = 0;  ///< Position on a desktop of several monitors.
    int y = 0;
    DisplayMode mode;
    std::vector<DisplayMode> modes;
};

Monitor PrimaryMonitor();

/// Holds the primary monitor in another mode for as long as it lives.
class ModeSwitch {
public:
    /// Takes the mode of that size whose rate is nearest to `hertz`, or to the desktop's when that
    /// is 0. Throws `DisplayError` when there is none or the driver refuses it.
    ModeSwitch(int width, int height, int hertz);
    ~ModeSwitch();
    ModeSwitch(const ModeSwitch&) = delete;
    ModeSwitch& operator=(const ModeSwitch&) = delete;

private:
    unsigned long controller_ = 0;  ///< 0 when the monitor was already in the mode.
    unsigned long desktop_mode_ = 0;
};

}  // namespace lumora::platform
