#pragma once

#include <stdexcept>
#include <vector>

namespace lumora::platform {

/// A window or a display mode could not be had. The text is fit to show to a person.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int depth = 0;  ///< Bits that a pixel occupies.
    int hertz = 0;  ///< 0 where the display does not tell.

    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

/// A rectangle in pixels, from its top left corner.
struct Bounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// Whether there is a desktop to open windows on. Without one, the queries below give zeros.
bool HasDisplay();

/// The mode that the primary monitor is in now.
DisplayMode DesktopMode();

/// The part of the primary monitor that panels and task bars leave to windows.
Bounds DesktopClientArea();

/// Every mode of the primary monitor, in the driver's order.
std::vector<DisplayMode> DisplayModes();

}  // namespace lumora::platform
