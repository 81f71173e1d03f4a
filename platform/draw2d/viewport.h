#pragma once

namespace lumora::platform {

/// A part of the graphics, in pixels from their top left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

}  // namespace lumora::platform
